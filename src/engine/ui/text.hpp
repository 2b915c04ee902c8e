#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphic.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

enum class Font : std::uint8_t { Body, BodyBold, Title };
enum class Align : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// Which side of its node a text sets to what it needs, whenever the text changes.
enum class TextFit : std::uint8_t { None, Width, Height };

/// Sizes are canvas units.
struct TextStyle {
    Font font = Font::Body;
    float size = 36;
    Color color;  ///< The graphic's first colour.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float minSize = 26;  ///< A text too large for its box shrinks down to this, and is then cut with an ellipsis.
    bool wrap = true;    ///< Breaks lines at blanks, as far as the box has room for lines.
    /// Reads <color=#RRGGBB[AA]>, <b> and <sprite=group/name>. Never set it for what a player has written.
    bool markup = false;
    TextFit fit = TextFit::None;
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< The shadow's offset; none at zero.
    Color shadowColor{0, 0, 0, 0.55F};

    bool operator==(const TextStyle&) const = default;
};

/// A word that a text shows as a picture.
struct TextIcon {
    std::string word;
    Sprite sprite;
};

/// UTF-8 text in its node's rectangle, drawn sharp at the window's scale. Any bytes are safe to show.
class Text : public Graphic {
public:
    explicit Text(const TextStyle& textStyle = {}, std::string_view text = {});
    ~Text() override;

    TextStyle style;

    void SetText(std::string_view text);
    /// Shows a number in plain decimal.
    void SetNumber(std::int64_t number);
    const std::string& GetText() const { return _text; }
    /// Draws every occurrence of `word` as `sprite`, as tall as a line, with or without mark-up.
    void AddIcon(std::string word, Sprite sprite);

    /// The room it takes at full size: on unbroken lines, or wrapped to the node's width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// The font size that it is drawn at, after shrinking.
    float FittedSize() const;
    /// The lines as they are drawn, without mark-up and pictures.
    std::vector<std::string> Lines() const;
    /// It does not fit its box even at the least size.
    bool Overflows() const;
    /// It holds a character that no font has.
    bool LacksGlyph() const;

    /// For editing: from now on it is one line at full size, moved `scroll` to the left and cut at the node's sides.
    void ScrollAsLine(float scroll);
    /// Where each character of that line starts, and last where the line ends, from the node's left side and
    /// unscrolled.
    std::vector<float> CharacterEdges() const;

    void Arrange() override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    struct Cache;

    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
    void Invalidate();
    Cache& Shaped() const;
    Cache& LaidOut(Vec2 box) const;

    std::string _text;
    std::unique_ptr<Cache> _cache;
};

}  // namespace orvenda
