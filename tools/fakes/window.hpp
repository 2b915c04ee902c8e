#pragma once

#include <algorithm>
#include <optional>

#include "platform/window.hpp"

namespace orvenda::fakes {

/// A window that draws nothing: it counts what it is asked to draw, keeps track of the textures that it has made and
/// that are still alive, and hands over the inputs queued in it. Setting its `size` changes it without an event, as a
/// real window's may.
class Window final : public platform::Window {
public:
    /// What the window knows of a texture that it made.
    struct Made {
        int serial = 0;  ///< Tells textures apart, even one made where another was freed.
        platform::PixelSize size;
        bool isLost = false;  ///< To a reset of the device.
        /// Top row first, four bytes a pixel, while `keepsPixels`; black where nothing has been put.
        std::vector<std::uint8_t> pixels;
    };

    platform::PixelSize size{1920, 1080};
    std::vector<platform::Input> queued;           ///< Emptied by the next poll.
    std::optional<platform::PixelRect> textEntry;  ///< The field, while text is being entered.
    bool keepsPixels = false;                      ///< For the textures made from now on.
    int drawCalls = 0;                             ///< Since the last `Clear`.
    int lostDraws = 0;                             ///< Draw calls with a texture that a reset has lost.
    int picturesPresented = 0;

    ~Window() override {
        for (Texture* texture : _living) texture->window = nullptr;
    }

    platform::PixelSize Size() const override { return size; }
    void Resize(platform::PixelSize newSize) override { size = newSize; }
    void SetIcon(const platform::Bitmap&) override {}

    void PollInput(std::vector<platform::Input>& inputs) override {
        inputs.insert(inputs.end(), queued.begin(), queued.end());
        queued.clear();
    }
    void StartTextEntry(platform::PixelRect field) override { textEntry = field; }
    void StopTextEntry() override { textEntry.reset(); }

    std::unique_ptr<platform::Texture> CreateTexture(const platform::Bitmap& pixels) override {
        auto texture = std::make_unique<Texture>(*this, ++_serials, platform::PixelSize{pixels.width, pixels.height});
        if (keepsPixels) {
            texture->made.pixels.resize(size_t{4} * pixels.width * pixels.height);
            texture->Update(0, 0, pixels);
        }
        _living.push_back(texture.get());
        return texture;
    }

    /// The textures alive, oldest first.
    std::vector<const Made*> LiveTextures() const {
        std::vector<const Made*> made;
        for (const Texture* texture : _living) made.push_back(&texture->made);
        return made;
    }
    bool IsAlive(int serial) const {
        return std::ranges::any_of(_living,
                                   [serial](const Texture* texture) { return texture->made.serial == serial; });
    }
    /// What is known of a texture of this window's that is alive.
    static const Made& Of(const platform::Texture& texture) { return static_cast<const Texture&>(texture).made; }

    /// Loses every texture and the picture, as a reset of the graphics device does, and says so at the next poll.
    void ResetDevice() {
        for (Texture* texture : _living) texture->made.isLost = true;
        _holdsPicture = false;
        queued.emplace_back(platform::WindowEvent::TexturesLost);
    }

    bool HoldsLastPicture() override { return _holdsPicture && size == _pictureSize; }
    void Clear() override {
        drawCalls = 0;
        _holdsPicture = true;
        _pictureSize = size;
    }
    void ClearArea(platform::PixelRect) override {}
    void ClipTo(platform::PixelRect) override {}
    void Draw(const platform::Texture& texture, platform::Blend, std::span<const platform::Vertex>,
              std::span<const int>) override {
        ++drawCalls;
        if (Of(texture).isLost) ++lostDraws;
    }
    platform::Bitmap ReadPixels() override {
        return {size.width, size.height, std::vector<std::uint8_t>(size_t{4} * size.width * size.height)};
    }
    void Present() override { ++picturesPresented; }
    void Present(std::span<const platform::PixelRect>) override { ++picturesPresented; }

private:
    struct Texture final : platform::Texture {
        Texture(Window& owner, int serial, platform::PixelSize size) : window(&owner), made{serial, size, {}} {}
        ~Texture() override {
            if (window) std::erase(window->_living, this);
        }
        Texture(const Texture&) = delete;
        Texture& operator=(const Texture&) = delete;

        /// Puts what lies within the texture; a patch that reaches past its edge is cut.
        void Update(int x, int y, const platform::Bitmap& patch) override {
            if (made.pixels.empty() || patch.pixels.size() != size_t{4} * patch.width * patch.height) return;
            for (int row = std::max(0, -y); row < patch.height && y + row < made.size.height; ++row) {
                const int first = std::max(0, -x), last = std::min(patch.width, made.size.width - x);
                if (first >= last) break;
                std::copy(patch.pixels.begin() + 4 * (row * patch.width + first),
                          patch.pixels.begin() + 4 * (row * patch.width + last),
                          made.pixels.begin() + 4 * ((y + row) * made.size.width + x + first));
            }
        }

        Window* window;
        Made made;
    };

    std::vector<Texture*> _living;
    int _serials = 0;
    bool _holdsPicture = false;
    platform::PixelSize _pictureSize;
};

}  // namespace orvenda::fakes
