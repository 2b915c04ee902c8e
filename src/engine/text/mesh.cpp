/*
 * Turns a laid-out text into textured quads and hands them to the painter. Drawing derives a glyph
 * density from the painter's transform, lets the atlas tidy itself, and rebuilds the quads if the
 * density or the atlas's generation has changed. Building walks the lines with a pen and looks
 * glyphs up at a quantised size and phase. The quads are kept in local units from the box's
 * corner, so a text that merely moves reuses them.
 */
#include "engine/text/mesh.hpp"

#include <algorithm>

#include "engine/camera.hpp"
#include "engine/painter.hpp"
#include "engine/run_state.hpp"
#include "engine/text/face.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace orvenda::text {
namespace {

constexpr int kFramesToRest = 4;
/// Scenes set their scales in these steps; such a scale is met exactly.
constexpr float kSetScaleStep = 0.05F;
constexpr float kCoarseScaleStep = 0.25F;
constexpr float kMaxStretch = 1.5F;
constexpr float kScaleTolerance = 0.001F;
/// Larger glyphs are stretched.
constexpr float kMaxPixelSize = 400;
constexpr float kMaxOutlinePixels = 32;

// A scale within 0.001 of a multiple of 0.05 is kept, so 0.85 stays 0.85. Others go up to the next
// quarter, so 0.83 becomes 1: nearby scales share glyphs, which are then shrunk rather than
// enlarged.
float StepFor(float scale) {
    const float set = std::round(scale / kSetScaleStep) * kSetScaleStep;
    const bool isSet = set > 0 && std::abs(set - scale) < kScaleTolerance;
    return isSet ? set : std::ceil(scale / kCoarseScaleStep) * kCoarseScaleStep;
}

/// Small letters are spaced by fractions of a pixel; on large ones nobody would see it.
float PhasesAt(float pixelSize) {
    if (pixelSize < 26) return platform::Typeface::kPhases;
    return pixelSize < 52 ? 2 : 1;
}

int Steps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphKey::kStepsPerPixel));
}

Vec2 Round(Vec2 v) {
    return {std::floor(v.x + 0.5F), std::floor(v.y + 0.5F)};
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

/// The point next to `local` that lies on a corner of the window's pixels, if glyph pixels match those one to one.
Vec2 OntoPixels(Vec2 local, const Transform& toCanvas, float density) {
    const Transform toScreen = Camera::CanvasToScreen() * toCanvas;
    const auto matches = [density](float scale) { return std::abs(std::abs(scale) / density - 1) < kScaleTolerance; };
    if (!matches(toScreen.right.x) || !matches(toScreen.up.y)) return local;
    const Vec2 pixel = toScreen(local);
    // At 2 pixels to the unit, a pixel position of 10.3 has an error of -0.3 and moves the point
    // by -0.15 units.
    const Vec2 error = Round(pixel) - pixel;
    return local + Vec2{error.x / toScreen.right.x, error.y / toScreen.up.y};
}

/// Neighbouring glyphs overlap, so a text that went to and fro between two pages would cost a draw call each time.
template <class Quads>
void GroupByPage(Quads& quads) {
    // Each pass gathers the quads on the first remaining page and goes on behind them, so pages A
    // B A B become A A B B. The order within a page stays.
    for (auto rest = quads.begin(); rest != quads.end();) {
        const auto isOnPage = [page = rest->page](const auto& quad) { return quad.page == page; };
        rest = std::stable_partition(std::find_if_not(rest, quads.end(), isOnPage), quads.end(), isOnPage);
    }
}

}  // namespace

// The first positive scale exceeds 1.5 times the initial 0, so glyphs are chosen at once, for a
// scale of 1 or more. Growth from 0.2 to 1 keeps those for 1, and 1.62 would ask for 1.75. A
// shrinking scale is followed only after four calls in a row without a change.
float RasterScale::Follow(float scale) {
    _restingFor = std::abs(scale - _latest) < kScaleTolerance ? std::min(_restingFor + 1, kFramesToRest) : 0;
    _latest = scale;
    if (_restingFor == kFramesToRest) {
        _chosen = StepFor(scale);
    } else if (scale > _chosen * kMaxStretch) {
        // What grows from small is most likely on its way to its own size.
        _chosen = std::max(1.0F, StepFor(scale));
    }
    return _chosen;
}

void Mesh::Draw(Painter& painter, const Source& source, Vec2 corner, Color color) {
    const Transform& toCanvas = painter.ToCanvas();
    const float scale = std::max(toCanvas.right.Length(), toCanvas.up.Length());
    if (!std::isnormal(scale)) return;
    const float density = std::min(Camera::PixelsPerUnit() * _scale.Follow(scale), kMaxPixelSize / source.layout.size);
    if (!std::isnormal(density)) return;
    // Tidy stands on the left so that it also runs when the density has changed, and before Build
    // looks up glyphs. A new generation means that the quads' page pointers and texture
    // coordinates are out of date.
    if (const int generation = PerRun<GlyphAtlas>().Tidy(); generation != _generation || density != _density) {
        _density = density;
        Build(source);
        _generation = generation;
    }

    const Vec2 origin = OntoPixels(corner, toCanvas, _density);
    const Color fade = kWhite.WithAlpha(color.a);
    const auto drawPlain = [&painter](const std::vector<Quad>& quads, Vec2 offset, Color tint) {
        for (const Quad& quad : quads) painter.Quad(quad.page, Moved(quad.rect, offset), quad.uv, tint);
    };
    const TextStyle& style = source.style;
    if (style.shadow != Vec2{}) {
        drawPlain(_outlines.empty() ? _letters : _outlines, origin + ShadowOffset(style), style.shadowColor * fade);
    }
    drawPlain(_outlines, origin, style.outlineColor * fade);
    for (const Quad& quad : _letters) {
        painter.Quad(quad.page, Moved(quad.rect, origin), quad.uv, quad.color ? *quad.color * fade : color);
    }
    for (const auto& [picture, rect] : _pictures) {
        painter.Quad(picture->page.get(), Moved(rect, origin), picture->uv, fade);
    }
}

Vec2 Mesh::ShadowOffset(const TextStyle& style) const {
    return Round(style.shadow * _density) / _density;
}

void Mesh::Build(const Source& source) {
    _letters.clear();
    _outlines.clear();
    _pictures.clear();
    const float size = source.layout.size;
    for (const Line& line : source.layout.lines) {
        Vec2 pen = line.pen;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Mark& mark = source.marks[i];
            if (i > line.begin) pen.x += mark.kerning * size;
            Add(source, mark, pen);
            pen.x += mark.advance * size;
        }
        if (line.endsInEllipsis) Add(source, Ellipsis(source.style), pen);
    }
    GroupByPage(_letters);
    GroupByPage(_outlines);
}

void Mesh::Add(const Source& source, const Mark& mark, Vec2 pen) {
    const float size = source.layout.size;
    if (mark.picture) {
        // Centred on the capitals: with a cap height of 0.7 em, the bottom lies (0.7 - 1.1) / 2 =
        // -0.2 em from the baseline.
        const Vec2 bottomLeft = pen + Vec2{0, (Face::Of(source.style.font).CapHeight() - kPictureHeight) / 2 * size};
        _pictures.push_back({mark.picture, {bottomLeft, bottomLeft + Vec2{mark.advance, kPictureHeight} * size}});
    }
    // A mark without a face draws nothing, though Build still moves the pen by its advance. An
    // infinite pen would make the phase below NaN, which must not be cast to int.
    if (!mark.face || !std::isfinite(pen.x * _density)) return;

    const float phases = PhasesAt(size * _density);
    // With two phases, a pen at 10.6 pixels goes to 10.5: whole pixel 10, and a phase of half
    // kPhases.
    const float x = std::round(pen.x * _density * phases) / phases;
    const Vec2 pixel{std::floor(x), std::round(pen.y * _density)};
    GlyphKey key{.face = mark.face,
                 .character = mark.character,
                 .size = Steps(size * _density),
                 .phase = static_cast<int>((x - pixel.x) * platform::Typeface::kPhases)};
    AddGlyph(_letters, key, pixel, mark.color);
    if (source.style.outline > 0) {
        key.outline = Steps(std::min(source.style.outline * _density, kMaxOutlinePixels));
        AddGlyph(_outlines, key, pixel, std::nullopt);
    }
}

void Mesh::AddGlyph(std::vector<Quad>& quads, const GlyphKey& key, Vec2 pixel, std::optional<Color> color) const {
    const Glyph& glyph = PerRun<GlyphAtlas>().Find(key);
    if (!glyph.page) return;
    const Rect pixels = Moved(glyph.pixels, pixel);
    quads.push_back({glyph.page, {pixels.min / _density, pixels.max / _density}, glyph.uv, color});
}

}  // namespace orvenda::text
