#pragma once

#include <cstdint>

#include "engine/graphic.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// A picture over its node's rectangle, or plain colour without one. A sprite with slice borders keeps their size.
class Image : public Graphic {
public:
    /// Which part `fillAmount` shows. The radial ones start at twelve o'clock.
    enum class Fill : std::uint8_t { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    /// A slanted band of light on the picture.
    struct Shine {
        float offset = -0.5F;  ///< At -0.5 it is just off the left side, at 0.5 just off the right.
        float width = 0.3F;    ///< As a share of the picture's width.
        float strength = 0.7F;
    };

    struct Setup {
        Sprite sprite;
        Color color;
        bool raycastTarget = false;
        bool preserveAspect = false;
        bool additive = false;
        Fill fill = Fill::Whole;
        float fillAmount = 1;
        float sliceScale = 1;
    };

    Image() = default;
    explicit Image(Setup setup);

    Sprite sprite;
    bool preserveAspect = false;  ///< Fits the picture into the rectangle instead of stretching it.
    bool additive = false;        ///< Adds light instead of covering.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    float sliceScale = 1;  ///< Scales the slice borders.
    Shine shine;

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void DrawFilled(Painter& painter, const Rect& box) const;
    void DrawShine(Painter& painter, const Rect& box) const;
    void DrawPicture(Painter& painter, const Rect& box, Color tint) const;
};

}  // namespace orvenda
