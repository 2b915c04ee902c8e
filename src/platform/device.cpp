/*
 * Implements `Device` for a Linux desktop with SDL, the kernel's names and the game window.
 * Opening it loads the guest's id from the data folder or makes one, and throws when a stored id
 * may exist but cannot be used. After that the id is served from memory. Failures of the clipboard
 * or the browser are only logged.
 */
#include "platform/device.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/window.hpp"

namespace orvenda::platform {
namespace {

constexpr std::string_view kUniqueIdFile = "device_id";
constexpr size_t kUniqueIdLength = 32;
constexpr size_t kLongestUniqueId = 128;

std::string FirstLine(const std::optional<std::string>& text) {
    return text ? text->substr(0, text->find('\n')) : "";
}

/// What a guest's id may be. The server takes it as the guest's name, so nothing else is sent in its place.
bool IsUniqueId(std::string_view id) {
    // Space to tilde is printable ASCII, so a tab, a carriage return or any UTF-8 letter beyond
    // ASCII disqualifies the id.
    return !id.empty() && id.size() <= kLongestUniqueId &&
           std::ranges::all_of(id, [](char c) { return c >= ' ' && c <= '~'; });
}

std::string LoadOrMakeUniqueId(Files& files) {
    // The id is the only key to a guest's account, so a file that may hold it is never replaced.
    if (files.IsLink(kUniqueIdFile)) {
        throw std::runtime_error{fmt::format("{} in the data folder is a link, not a file", kUniqueIdFile)};
    }
    const std::optional<std::string> text = files.Read(kUniqueIdFile);
    // `Read` gives nothing both for a missing file and for an unreadable one; `Exists` tells them
    // apart, and only the missing one may go on to a new id.
    if (!text && files.Exists(kUniqueIdFile)) {
        throw std::runtime_error{fmt::format("cannot read {} in the data folder", kUniqueIdFile)};
    }
    // An empty file holds no id to lose, so it is treated like a missing one and filled.
    if (text && !text->empty()) {
        std::string stored = FirstLine(text);
        if (!IsUniqueId(stored)) {
            throw std::runtime_error{
                fmt::format("{} in the data folder holds no device id: one is a line of at most {} "
                            "printable ASCII characters",
                            kUniqueIdFile, kLongestUniqueId)};
        }
        return stored;
    }
    std::random_device entropy;
    // Each draw is padded to eight hex digits, so four draws give exactly 32 characters.
    std::string id;
    while (id.size() < kUniqueIdLength) id += fmt::format("{:08x}", entropy());
    files.Write(kUniqueIdFile, id + '\n');
    return id;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

class Desktop final : public Device {
public:
    Desktop(Files& files, Window& window) : _window(window), _uniqueId(LoadOrMakeUniqueId(files)) {}

    std::string Model() const override {
        const std::string product = FirstLine(ReadFile("/sys/class/dmi/id/product_name"));
        // Without a product name from the firmware this gives, for example, "Linux x86_64".
        return product.empty() ? fmt::format("Linux {}", SystemNames().machine) : product;
    }
    std::string OsRelease() const override { return SystemNames().release; }
    std::string UniqueId() const override { return _uniqueId; }

    std::string Clipboard() const override {
        // SDL allocates the text, so SDL has to free it.
        const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free};
        return text ? text.get() : "";
    }

    void SetClipboard(std::string_view text) override {
        if (SDL_SetClipboardText(std::string{text}.c_str()) != 0) {
            log::Warning(fmt::format("Cannot use the clipboard: {}", SDL_GetError()));
        }
    }

    // A desktop's time-out is the player's to choose; a program can only hold it off.
    void SetSleepTimeout(int seconds) override {
        // The number of seconds is not used: any value but `kNeverSleep` just hands the screen
        // back to the desktop's own setting.
        seconds == kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    void SetOrientation(Orientation orientation) override {
        const PixelSize size = _window.Size();
        const bool isPortrait = size.height > size.width;
        // Only a mismatch swaps the sides: a window 1280 wide and 720 high becomes 720 by 1280 for
        // portrait, and is left alone for landscape. A square one counts as landscape.
        if (isPortrait != (orientation == Orientation::Portrait)) _window.Resize({size.height, size.width});
    }

    void OpenAddress(std::string_view address) override {
        if (!address.starts_with("https://") && !address.starts_with("http://")) {
            log::Warning(fmt::format("Refused to open {}: not a web address", address));
        } else if (SDL_OpenURL(std::string{address}.c_str()) != 0) {
            log::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
        }
    }

    void ShowToast(std::string_view text) override {
        // Until a presenter is set, toasts are dropped.
        if (_toastPresenter) _toastPresenter(text);
    }
    void SetToastPresenter(ToastPresenter presenter) override { _toastPresenter = std::move(presenter); }

private:
    Window& _window;
    std::string _uniqueId;
    ToastPresenter _toastPresenter;
};

}  // namespace

std::unique_ptr<Device> OpenDevice(Files& files, Window& window) {
    return std::make_unique<Desktop>(files, window);
}

}  // namespace orvenda::platform
