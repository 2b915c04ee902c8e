#pragma once

#include <optional>

#include "platform/window.hpp"

namespace orvenda::fakes {

/// A window that draws nothing: it counts what it is asked to draw, and hands over the inputs queued in it.
class Window final : public platform::Window {
public:
    platform::PixelSize size{1920, 1080};
    std::vector<platform::Input> queued;           ///< Emptied by the next poll.
    std::optional<platform::PixelRect> textEntry;  ///< The field, while text is being entered.
    int drawCalls = 0;                             ///< Since the last `Clear`.
    int picturesPresented = 0;

    platform::PixelSize Size() const override { return size; }
    void Resize(platform::PixelSize newSize) override { size = newSize; }
    void SetIcon(const platform::Bitmap&) override {}

    void PollInput(std::vector<platform::Input>& inputs) override {
        inputs.insert(inputs.end(), queued.begin(), queued.end());
        queued.clear();
    }
    void StartTextEntry(platform::PixelRect field) override { textEntry = field; }
    void StopTextEntry() override { textEntry.reset(); }

    std::unique_ptr<platform::Texture> CreateTexture(const platform::Bitmap&) override {
        return std::make_unique<BlankTexture>();
    }
    void Clear() override { drawCalls = 0; }
    void ClearArea(platform::PixelRect) override {}
    void ClipTo(platform::PixelRect) override {}
    void Draw(const platform::Texture&, platform::Blend, std::span<const platform::Vertex>,
              std::span<const int>) override {
        ++drawCalls;
    }
    platform::Bitmap ReadPixels() override {
        return {size.width, size.height, std::vector<std::uint8_t>(size_t{4} * size.width * size.height)};
    }
    void Present() override { ++picturesPresented; }
    void Present(std::span<const platform::PixelRect>) override { ++picturesPresented; }

private:
    struct BlankTexture final : platform::Texture {
        void Update(int, int, const platform::Bitmap&) override {}
    };
};

}  // namespace orvenda::fakes
