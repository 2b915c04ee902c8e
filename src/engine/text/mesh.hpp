#pragma once

#include <optional>
#include <vector>

#include "engine/text/layout.hpp"

namespace orvenda {
class Painter;
}  // namespace orvenda

namespace orvenda::text {

struct GlyphKey;

/// Chooses the scale that a text is rasterised for: the one at which its node rests. While that scale is animated the
/// glyphs are stretched, and made anew only if they would be stretched too far.
class RasterScale {
public:
    /// Call it once for each picture drawn.
    float Follow(float scale);

private:
    float _chosen = 0;
    float _latest = 0;
    int _restingFor = 0;
};

/// A laid-out text as quads, which lie exactly on the window's pixels whenever the text is upright and at rest.
class Mesh {
public:
    struct Source {
        std::span<const Mark> marks;
        const Layout& layout;
        const TextStyle& style;
    };

    /// The source has changed.
    void Invalidate() { _generation = 0; }
    /// Draws with the box's top left corner at `corner`.
    void Draw(Painter& painter, const Source& source, Vec2 corner, Color color);

private:
    struct Quad {
        const Page* page;
        Rect rect;
        Rect uv;
        std::optional<Color> color;
    };
    struct InlinePicture {
        const Picture* picture;
        Rect rect;
    };

    void Build(const Source& source);
    void Add(const Source& source, const Mark& mark, Vec2 pen);
    void AddGlyph(std::vector<Quad>& quads, const GlyphKey& key, Vec2 pixel, std::optional<Color> color) const;
    Vec2 ShadowOffset(const TextStyle& style) const;

    std::vector<Quad> _letters;
    std::vector<Quad> _outlines;
    std::vector<InlinePicture> _pictures;
    RasterScale _scale;
    float _density = 0;  ///< Glyph pixels to a local unit.
    int _generation = 0;
};

}  // namespace orvenda::text
