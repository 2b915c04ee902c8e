/*
 * Draws a sprite, or a plain rectangle without one, whole or filled in part, with a shine passing
 * over it. `Draw` settles the box and the blending, `DrawFilled` cuts the box to the share to be
 * shown, and `DrawShine` adds slanted bands. Both end in `DrawPicture`, which chooses between a
 * single quad and nine slices.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <array>

#include "engine/node.hpp"
#include "engine/painter.hpp"

namespace orvenda {
namespace {

/// The shine is this many bands, each narrower than the last, which soften its edges.
constexpr int kShineBands = 4;
constexpr float kShineSlant = 0.35F;

Rect FitInto(const Rect& rect, Vec2 size) {
    // The tighter side sets the scale: a size of 200 by 100 in a square of 100 is halved, to 100
    // by 50 about the same centre.
    const Vec2 half = size * (std::min(rect.Size().x / size.x, rect.Size().y / size.y) / 2);
    return {rect.Centre() - half, rect.Centre() + half};
}

/// The share `amount` of `box` from the side that `inward` points away from.
HalfPlane ShareOf(const Rect& box, Vec2 inward, float amount) {
    // The middle of the cut's edge. For a box from 0 to 100 filled to 0.25 from the left it lies
    // at 50 + 100 * -0.25 = 25, and the part up to there is kept.
    const Vec2 edge = box.Centre() + inward * box.Size() * (amount - 0.5F);
    return {-inward, -Dot(inward, edge)};
}

void DrawSliced(Painter& painter, const Picture& picture, const Rect& box, float sliceScale, Color tint) {
    // Borders that don't fit shrink alike on all sides, which keeps round corners round.
    const Insets& slice = picture.slice;
    const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
    float scale = sliceScale;
    if (borders.x > 0) scale = std::min(scale, box.Size().x / borders.x);
    if (borders.y > 0) scale = std::min(scale, box.Size().y / borders.y);

    const Rect& uv = picture.uv;
    // Turns borders in picture units into texture coordinates. These ignore `scale`, so shrunken
    // borders still show their whole part of the picture.
    const Vec2 uvPerUnit{uv.Size().x / picture.size.x, uv.Size().y / picture.size.y};
    const std::array xs{box.min.x, box.min.x + slice.left * scale, box.max.x - slice.right * scale, box.max.x};
    // Runs from the top down, as the texture's v does, so the quad below takes its lower corner
    // from the next row.
    const std::array ys{box.max.y, box.max.y - slice.top * scale, box.min.y + slice.bottom * scale, box.min.y};
    const std::array us{uv.min.x, uv.min.x + slice.left * uvPerUnit.x, uv.max.x - slice.right * uvPerUnit.x, uv.max.x};
    const std::array vs{uv.min.y, uv.min.y + slice.top * uvPerUnit.y, uv.max.y - slice.bottom * uvPerUnit.y, uv.max.y};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Skips cells without area, left by a border of zero or by borders that meet.
            if (xs[column] >= xs[column + 1] || ys[row] <= ys[row + 1]) continue;
            painter.Quad(picture.page.get(), {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                         {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint, picture.opaque);
        }
    }
}

}  // namespace

Image::Image(Setup setup)
    : sprite(std::move(setup.sprite)),
      preserveAspect(setup.preserveAspect),
      additive(setup.additive),
      fill(setup.fill),
      fillAmount(setup.fillAmount),
      sliceScale(setup.sliceScale) {
    color = setup.color;
    raycastTarget = setup.raycastTarget;
}

void Image::SetNativeSize() {
    // Adds the difference instead of assigning the size, so it also holds where the node's size is
    // more than `sizeDelta` alone.
    if (sprite) GetNode().sizeDelta += sprite->size - GetNode().Size();
}

void Image::Draw(Painter& painter, const Rect& rect) {
    if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !painter.CanShow(rect)) return;
    const Rect box = preserveAspect && sprite ? FitInto(rect, sprite->size) : rect;
    painter.SetAdditive(additive);
    DrawFilled(painter, box);
    // At half a travel to either side the band has just left the box.
    if (std::abs(shine.offset) < 0.5F) DrawShine(painter, box);
}

void Image::DrawFilled(Painter& painter, const Rect& box) const {
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::Whole || amount == 1) return DrawPicture(painter, box, color);
    if (amount == 0) return;

    if (fill != Fill::Clockwise && fill != Fill::Anticlockwise) {
        const bool isLevel = fill == Fill::FromLeft || fill == Fill::FromRight;
        const float way = fill == Fill::FromLeft || fill == Fill::FromBottom ? 1 : -1;
        painter.CutTo(std::array{ShareOf(box, isLevel ? Vec2{way, 0} : Vec2{0, way}, amount)});
        return DrawPicture(painter, box, color);
    }

    // Cuts are convex, so the sector is drawn as two halves.
    const float from = fill == Fill::Clockwise ? 0 : -360 * amount;
    const Vec2 centre = box.Centre();
    for (const float start : {from, from + 180 * amount}) {
        painter.CutTo(std::array{HalfPlane::LeftOf(centre + Heading(start), centre),
                                 HalfPlane::LeftOf(centre, centre + Heading(start + 180 * amount))});
        DrawPicture(painter, box, color);
    }
}

void Image::DrawShine(Painter& painter, const Rect& box) const {
    const Vec2 across{1, -kShineSlant};
    const float width = box.Size().x * shine.width;
    // The box's extent along `across` plus the band's own width. For a box of 100 by 100 and a
    // width of 0.2 this is 100 + 35 + 20 = 155, so an offset of 0.5 puts the middle 77.5 from the
    // centre and the band's near edge at 67.5, right at the corner.
    const float travel = box.Size().x + box.Size().y * kShineSlant + width;
    const float middle = Dot(across, box.Centre()) + shine.offset * travel;
    painter.SetAdditive(true);
    for (int band = 1; band <= kShineBands; ++band) {
        // The bands share one middle and add up: the innermost quarter of the width gets all four
        // and so the full strength, the outermost parts a single one.
        const float reach = width / 2 * static_cast<float>(band) / kShineBands;
        painter.CutTo(std::array{HalfPlane{across, middle - reach}, HalfPlane{-across, -middle - reach}});
        DrawPicture(painter, box, kWhite.WithAlpha(color.a * shine.strength / kShineBands));
    }
}

void Image::DrawPicture(Painter& painter, const Rect& box, Color tint) const {
    if (!sprite) return painter.Quad(nullptr, box, {}, tint);
    const Insets& slice = sprite->slice;
    // One border is enough to need slicing.
    if (slice.left + slice.top + slice.right + slice.bottom > 0)
        return DrawSliced(painter, *sprite, box, sliceScale, tint);
    painter.Quad(sprite->page.get(), box, sprite->uv, tint, sprite->opaque);
}

}  // namespace orvenda
