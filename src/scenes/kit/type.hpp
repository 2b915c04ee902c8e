#pragma once

#include "engine/ui/text.hpp"
#include "scenes/kit/palette.hpp"

namespace orvenda::kit {

/// A text style from which others are derived in place: `type::kBody.Size(30).Left().Tint(kMuted)`.
struct Style : TextStyle {
private:
    // Stands first, as clang needs its body before any use in a constant.
    template <class T>
    constexpr Style With(T TextStyle::*field, T value) const {
        Style changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr Style Size(float units) const { return With(&TextStyle::size, units); }
    constexpr Style Tint(Color tint) const { return With(&TextStyle::color, tint); }
    constexpr Style Bold() const { return With(&TextStyle::font, Font::BodyBold); }
    constexpr Style Left() const { return With(&TextStyle::align, Align::Left); }
    constexpr Style Right() const { return With(&TextStyle::align, Align::Right); }
    constexpr Style Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
    constexpr Style Bottom() const { return With(&TextStyle::verticalAlign, VerticalAlign::Bottom); }
    constexpr Style OneLine() const { return With(&TextStyle::wrap, false); }
    /// Never for what a player has written.
    constexpr Style Markup() const { return With(&TextStyle::markup, true); }
    /// The node takes the text's width or height, as in a `Row` or a `Column`.
    constexpr Style FitWidth() const { return OneLine().With(&TextStyle::fit, TextFit::Width); }
    constexpr Style FitHeight() const { return With(&TextStyle::fit, TextFit::Height); }
    /// For a text over a picture.
    constexpr Style Outlined(float width = 3, Color edge = kInk) const {
        return With(&TextStyle::outline, width).With(&TextStyle::outlineColor, edge);
    }
    /// For paper and brass: dark, and without a shadow.
    constexpr Style Inked(Color ink = kInk) const { return Tint(ink).With(&TextStyle::shadow, Vec2{}); }
};

/// All are centred, wrap where the box has room, and shrink to fit. They are light, for felt and walnut.
namespace type {
inline constexpr Style kHero{{.font = Font::Title, .size = 96, .color = kGold, .shadow = {0, -5}}};
inline constexpr Style kTitle{{.font = Font::Title, .size = 60, .color = kGold, .shadow = {0, -3}}};
inline constexpr Style kHeading{{.font = Font::Title, .size = 44, .color = kCream, .shadow = {0, -3}}};
inline constexpr Style kBody{{.size = 38, .color = kCream, .shadow = {0, -2}}};
inline constexpr Style kCaption{{.size = 30, .color = kMuted}};
inline constexpr Style kButton{{.font = Font::BodyBold, .size = 40, .color = kCream, .shadow = {0, -2}}};
inline constexpr Style kNumber{{.font = Font::BodyBold, .size = 40, .color = kCream, .wrap = false, .shadow = {0, -2}}};
}  // namespace type

}  // namespace orvenda::kit
