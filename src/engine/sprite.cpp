#include "engine/sprite.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "platform/bitmap.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace orvenda {
namespace {

constexpr int kSharedPageSide = 2048;
constexpr int kLargestSharedSide = 512;
constexpr int kGap = 2;  // Clear pixels, so that no picture bleeds into the next.
constexpr size_t kPixelBytes = 4;

unsigned revision = 0;

/// Copies `picture` to (x, y) of `sheet`, which grows downwards to hold it.
void Paste(platform::Bitmap& sheet, int x, int y, const platform::Bitmap& picture) {
    sheet.height = std::max(sheet.height, y + picture.height);
    sheet.pixels.resize(kPixelBytes * sheet.width * sheet.height);
    const size_t rowBytes = kPixelBytes * picture.width;
    for (int row = 0; row < picture.height; ++row) {
        std::copy_n(picture.pixels.data() + rowBytes * row, rowBytes,
                    sheet.pixels.data() + kPixelBytes * ((y + row) * sheet.width + x));
    }
}

}  // namespace

Page::Page() = default;
Page::~Page() = default;

void Page::Upload(const platform::Bitmap& pixels) {
    _texture = Platform().window->CreateTexture(pixels);
    ++revision;
}

void Page::Patch(int x, int y, const platform::Bitmap& patch) {
    if (_texture) _texture->Update(x, y, patch);
    ++revision;
}

unsigned Page::Revision() {
    return revision;
}

Sprite MakeSprite(const platform::Bitmap& pixels) {
    const auto page = std::make_shared<Page>();
    page->Upload(pixels);
    return std::make_shared<const Picture>(Picture{.page = page, .size = {pixels.width, pixels.height}});
}

std::vector<Sprite> MakeSprites(std::span<const platform::Bitmap> pictures) {
    const auto page = std::make_shared<Page>();
    platform::Bitmap sheet{.width = kSharedPageSide};
    std::vector<std::shared_ptr<Picture>> onSheet;
    std::vector<Sprite> sprites;
    for (int x = 0, y = 0; const platform::Bitmap& picture : pictures) {
        const bool isSmall = std::max(picture.width, picture.height) <= kLargestSharedSide;
        if (isSmall && x + picture.width > kSharedPageSide) {
            x = 0;
            y = sheet.height + kGap;
        }
        if (!isSmall || y + picture.height > kSharedPageSide) {
            sprites.push_back(MakeSprite(picture));
            continue;
        }
        Paste(sheet, x, y, picture);
        const Vec2 corner{x, y}, size{picture.width, picture.height};
        onSheet.push_back(
            std::make_shared<Picture>(Picture{.page = page, .uv = {corner, corner + size}, .size = size}));
        sprites.push_back(onSheet.back());
        x += picture.width + kGap;
    }
    if (onSheet.empty()) return sprites;

    page->Upload(sheet);
    const Vec2 pixel{1.0 / sheet.width, 1.0 / sheet.height};
    for (const auto& picture : onSheet) picture->uv = {picture->uv.min * pixel, picture->uv.max * pixel};
    return sprites;
}

}  // namespace orvenda
