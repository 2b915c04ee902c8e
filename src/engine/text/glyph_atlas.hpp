#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/geometry.hpp"

namespace orvenda {
class Page;
namespace platform {
struct Coverage;
}  // namespace platform
}  // namespace orvenda

namespace orvenda::text {

class Face;

/// One way of drawing one character.
struct GlyphKey {
    static constexpr float kStepsPerPixel = 4;

    Face* face = nullptr;
    char32_t character = 0;
    int size = 0;     ///< Steps to the em.
    int outline = 0;  ///< Steps by which the shape is grown all round.
    int phase = 0;    ///< Where within a pixel the pen stands.

    bool operator==(const GlyphKey&) const = default;
};

struct Glyph {
    const Page* page = nullptr;  ///< Null for a blank.
    Rect pixels;                 ///< From the pen, y up.
    Rect uv;
};

/// The run's glyphs, white on pages that are added as they fill up.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    /// Rasterises the glyph unless it is there.
    const Glyph& Find(const GlyphKey& key);

    /// Starts afresh when the window's scale has changed or pages have piled up, but only at its first call in a frame,
    /// when no glyph has been batched yet. Returns a number that changes whenever the glyphs found so far are gone.
    int Tidy();
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Puts each page on a new texture and draws its glyphs again where they were, as the window has lost its
    /// textures.
    void Redraw();

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        Page* page;
        int top;
        int height;
        int used;
    };
    struct Hash {
        size_t operator()(const GlyphKey& key) const;
    };
    /// A glyph, and where its pixels lie.
    struct Stored {
        Glyph glyph;
        Page* page = nullptr;
        int x = 0, y = 0;
    };

    Stored Store(const platform::Coverage& coverage);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<GlyphKey, Stored, Hash> _glyphs;
    std::vector<std::unique_ptr<Page>> _pages;
    std::vector<Shelf> _shelves;
    std::int64_t _frame = -1;
    float _pixelsPerUnit = 0;
    int _generation = 0;
    int _pageLimit = 0;  ///< Unknown, and 0, during the first frame after a fresh start.
};

}  // namespace orvenda::text
