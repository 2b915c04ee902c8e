#include "engine/text/glyph_atlas.hpp"

#include <algorithm>

#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "engine/sprite.hpp"
#include "engine/text/face.hpp"
#include "platform/bitmap.hpp"

namespace orvenda::text {
namespace {

using platform::Coverage;

constexpr int kPageSide = 1024;
/// How many pages may pile up beyond those that one picture needed.
constexpr int kSparePages = 6;
/// Clear pixels around each glyph, into which its edge fades when it is scaled or turned.
constexpr int kMargin = 1;
/// More of them beyond the glyph's quad, which filtering still reads: the rest of a page is never cleared.
constexpr int kGuard = 1;
constexpr int kBorder = kMargin + kGuard;
constexpr int kShelfStep = 8;

/// White, so that filtering darkens no edge.
platform::Bitmap ClearBitmap(int width, int height) {
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(size_t{4} * width * height, 255)};
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 0;
    return bitmap;
}

int ValueAt(const Coverage& shape, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
    return inside ? shape.values[y * shape.width + x] : 0;
}

bool IsSurrounded(const Coverage& shape, int x, int y) {
    return std::min({ValueAt(shape, x - 1, y), ValueAt(shape, x + 1, y), ValueAt(shape, x, y - 1),
                     ValueAt(shape, x, y + 1)}) == 255;
}

/// The shape with a round pen of `radius` pixels drawn along its edge. How much of a pixel is covered tells how far
/// into it the edge lies, which keeps the result smooth.
Coverage Grow(const Coverage& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<int> pen;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) pen.push_back(static_cast<int>(255 * (radius - Vec2{x, y}.Length())));
    }

    Coverage grown{shape.left - reach, shape.top + reach, shape.width + 2 * reach, shape.height + 2 * reach};
    grown.values.resize(static_cast<size_t>(grown.width) * grown.height);
    const auto stamp = [&](int left, int top, int value) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                std::uint8_t& pixel = grown.values[(top + y) * grown.width + left + x];
                pixel = static_cast<std::uint8_t>(std::clamp<int>(value + pen[y * side + x], pixel, 255));
            }
        }
    };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (IsSurrounded(shape, x, y)) {
                grown.values[(y + reach) * grown.width + x + reach] = 255;
            } else if (const int value = ValueAt(shape, x, y); value > 0) {
                stamp(x, y, value);
            }
        }
    }
    return grown;
}

/// The glyph's shape, grown by its outline.
Coverage ShapeOf(const GlyphKey& key) {
    const auto pixels = [](int steps) { return static_cast<float>(steps) / GlyphKey::kStepsPerPixel; };
    const Coverage shape = key.face->Outlines().Rasterise(key.character, pixels(key.size), key.phase);
    return key.outline > 0 && !shape.values.empty() ? Grow(shape, pixels(key.outline)) : shape;
}

/// The pixels that a glyph puts on its page: white, with its shape as their alpha, in clear borders.
platform::Bitmap PatchOf(const Coverage& coverage) {
    const int width = coverage.width + 2 * kBorder;
    const int height = coverage.height + 2 * kBorder;
    platform::Bitmap patch = ClearBitmap(width, height);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            patch.pixels[4 * ((y + kBorder) * width + x + kBorder) + 3] = coverage.values[y * coverage.width + x];
        }
    }
    return patch;
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

size_t GlyphAtlas::Hash::operator()(const GlyphKey& key) const {
    size_t hash = std::hash<const Face*>{}(key.face);
    for (const int part : {static_cast<int>(key.character), key.size, key.outline, key.phase})
        hash = hash * 8191 + part;
    return hash;
}

const Glyph& GlyphAtlas::Find(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (!isNew) return entry->second.glyph;
    const Coverage shape = ShapeOf(key);
    if (!shape.values.empty()) entry->second = Store(shape);
    return entry->second.glyph;
}

void GlyphAtlas::Redraw() {
    for (const std::unique_ptr<Page>& page : _pages) page->Upload({kPageSide, kPageSide});
    for (const auto& [key, stored] : _glyphs) {
        if (stored.page) stored.page->Patch(stored.x, stored.y, PatchOf(ShapeOf(key)));
    }
}

int GlyphAtlas::Tidy() {
    if (_frame == Clock::FrameCount()) return _generation;
    _frame = Clock::FrameCount();
    if (_pageLimit == 0) _pageLimit = PageCount() + kSparePages;
    if (_pixelsPerUnit != Camera::PixelsPerUnit() || PageCount() > _pageLimit) {
        _pixelsPerUnit = Camera::PixelsPerUnit();
        _glyphs.clear();
        _shelves.clear();
        _pages.clear();
        _pageLimit = 0;
        ++_generation;
    }
    return _generation;
}

GlyphAtlas::Stored GlyphAtlas::Store(const Coverage& coverage) {
    const int width = coverage.width + 2 * kBorder;
    const int height = coverage.height + 2 * kBorder;
    if (width > kPageSide || height > kPageSide) return {};

    Shelf& shelf = ShelfFor(width, height);
    const int x = shelf.used, y = shelf.top;
    shelf.page->Patch(x, y, PatchOf(coverage));
    shelf.used += width;

    const Vec2 corner{x + kGuard, y + kGuard};
    const Vec2 size{width - 2 * kGuard, height - 2 * kGuard};
    const Vec2 bottomLeft{coverage.left - kMargin, coverage.top - coverage.height - kMargin};
    return {.glyph = {shelf.page, {bottomLeft, bottomLeft + size}, {corner / kPageSide, (corner + size) / kPageSide}},
            .page = shelf.page,
            .x = x,
            .y = y};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Only the latest page is filled: glyphs that appear together then share it, and a draw call.
    for (auto shelf = _shelves.rbegin(); shelf != _shelves.rend() && shelf->page == _pages.back().get(); ++shelf) {
        if (shelf->height == shelfHeight && shelf->used + width <= kPageSide) return *shelf;
    }
    int top = _shelves.empty() ? kPageSide : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight > kPageSide) {
        _pages.emplace_back(std::make_unique<Page>())->Upload({kPageSide, kPageSide});
        top = 0;
    }
    return _shelves.emplace_back(Shelf{_pages.back().get(), top, shelfHeight, 0});
}

}  // namespace orvenda::text
