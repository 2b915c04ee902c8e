#include "engine/sprite.hpp"

#include "engine/engine.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace orvenda {
namespace {

unsigned revision = 0;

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

}  // namespace orvenda
