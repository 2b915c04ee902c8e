#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvenda::platform {

class Files;
class Window;

enum class Orientation : std::uint8_t { Portrait, LandscapeLeft };

/// The sleep time-out that keeps the screen on.
inline constexpr int kNeverSleep = -1;

/// The machine that the client runs on. Main thread only.
class Device {
public:
    using ToastPresenter = std::function<void(std::string_view text)>;

    virtual ~Device() = default;

    virtual std::string Model() const = 0;
    virtual std::string OsRelease() const = 0;
    /// The same in every run. It is all that a guest needs to sign in, so it belongs in no log.
    virtual std::string UniqueId() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    /// Lets the screen sleep after `seconds` without input, or never for `kNeverSleep`.
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    /// Opens an http or https address in the player's browser; any other is refused and logged.
    virtual void OpenAddress(std::string_view address) = 0;

    /// Shows a line of text briefly, above everything else.
    virtual void ShowToast(std::string_view text) = 0;
    /// Names who draws the toasts on a system that has none of its own.
    virtual void SetToastPresenter(ToastPresenter presenter) = 0;
};

/// This desktop. The unique id is random and kept in `files`; `window` must outlive the device.
std::unique_ptr<Device> OpenDevice(Files& files, Window& window);

}  // namespace orvenda::platform
