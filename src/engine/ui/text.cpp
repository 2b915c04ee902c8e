/*
 * Takes a string through shaping, layout and mesh, and keeps the result of each stage for as long
 * as its input stays the same. `Shaped` redoes the marks when the style differs or `Invalidate`
 * was called; `LaidOut` builds on it and redoes the lines when the box has changed too. Measuring,
 * queries and drawing all start from one of these two, so none of them reads a stale stage.
 * `Arrange` feeds the measured size back into the node when the style asks for a fit.
 */
#include "engine/ui/text.hpp"

#include <array>
#include <limits>

#include "engine/node.hpp"
#include "engine/painter.hpp"
#include "engine/text/mesh.hpp"
#include "engine/unicode.hpp"

namespace orvenda {
namespace {

/// Rounding makes the sides of a moving node waver by less than this.
constexpr float kSameLength = 0.01F;

bool IsSame(float a, float b) {
    return std::abs(a - b) < kSameLength;
}

}  // namespace

/// Each stage is worked out when it is first needed, and again when something it rests on has changed.
struct Text::Cache {
    struct Height {
        float atWidth;
        float value;
    };

    std::vector<TextIcon> icons;
    // Its presence, not its value, selects the layout on one line.
    std::optional<float> scroll;

    // The style that `shaped` was made with; empty forces shaping anew.
    std::optional<TextStyle> shapedStyle;
    text::Shaped shaped;
    std::optional<float> preferredWidth;
    std::optional<Height> preferredHeight;
    std::optional<Vec2> box;
    text::Layout layout;
    text::Mesh mesh;
};

Text::Text(const TextStyle& textStyle, std::string_view text)
    : style(textStyle), _text(text), _cache(std::make_unique<Cache>()) {
    color = style.color;
}

// Defined here because destroying the cache needs `Cache` to be complete, and the header only
// declares it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

void Text::SetNumber(std::int64_t number) {
    SetText(std::to_string(number));
}

void Text::AddIcon(std::string word, Sprite sprite) {
    if (word.empty() || !sprite) return;
    _cache->icons.push_back({std::move(word), std::move(sprite)});
    Invalidate();
}

// Needed after a change of the text or the icons, which the comparison of styles in `Shaped`
// cannot notice.
void Text::Invalidate() {
    _cache->shapedStyle.reset();
    Arrange();
}

// `style` is a public field that can change without a call, so it is compared as a whole on each
// use. Clearing `box` makes `LaidOut` redo the lines and, with them, the mesh. This can be const
// because constness does not pass through the pointer to the cache.
Text::Cache& Text::Shaped() const {
    Cache& cache = *_cache;
    if (cache.shapedStyle == style) return cache;
    text::Shape(_text, style, cache.icons, cache.shaped);
    cache.shapedStyle = style;
    cache.preferredWidth.reset();
    cache.preferredHeight.reset();
    cache.box.reset();
    return cache;
}

Text::Cache& Text::LaidOut(Vec2 box) const {
    Cache& cache = Shaped();
    if (cache.box && IsSame(cache.box->x, box.x) && IsSame(cache.box->y, box.y)) return cache;
    (cache.scroll ? text::SetOnOneLine : text::Fit)(cache.shaped.marks, style, box, cache.layout);
    cache.box = box;
    // The mesh is drawn from the layout just replaced, so it must go with it.
    cache.mesh.Invalidate();
    return cache;
}

float Text::PreferredWidth() const {
    Cache& cache = Shaped();
    if (!cache.preferredWidth) {
        // With infinite width no line has to wrap.
        cache.preferredWidth = text::Measure(cache.shaped.marks, style, std::numeric_limits<float>::infinity()).x;
    }
    return *cache.preferredWidth;
}

float Text::PreferredHeight() const {
    Cache& cache = Shaped();
    const float width = GetNode().Width();
    // Wrapping makes the height depend on the width, so the stored height counts only for the
    // width it was measured at.
    if (!cache.preferredHeight || !IsSame(cache.preferredHeight->atWidth, width)) {
        cache.preferredHeight = {width, text::Measure(cache.shaped.marks, style, width).y};
    }
    return cache.preferredHeight->value;
}

float Text::FittedSize() const {
    return LaidOut(GetNode().Size()).layout.size;
}

std::vector<std::string> Text::Lines() const {
    const Cache& cache = LaidOut(GetNode().Size());
    std::vector<std::string> lines;
    for (const text::Line& line : cache.layout.lines) {
        std::u32string characters;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Marks without a face are left out of the string.
            if (cache.shaped.marks[i].face) characters += cache.shaped.marks[i].character;
        }
        if (line.endsInEllipsis) characters += text::Ellipsis(style).character;
        lines.push_back(unicode::Encode(characters));
    }
    return lines;
}

bool Text::Overflows() const {
    const Cache& cache = LaidOut(GetNode().Size());
    return cache.layout.overflows || cache.shaped.isCutShort;
}

bool Text::LacksGlyph() const {
    return Shaped().shaped.lacksGlyph;
}

void Text::ScrollAsLine(float scroll) {
    // Only the first call changes the kind of layout. Later ones merely shift the drawing, so
    // moving the scroll costs no new layout.
    if (!_cache->scroll) _cache->box.reset();
    _cache->scroll = scroll;
}

std::vector<float> Text::CharacterEdges() const {
    const Cache& cache = LaidOut(GetNode().Size());
    std::vector<float> edges{cache.layout.lines.empty() ? 0 : cache.layout.lines.front().pen.x};
    for (const text::Mark& mark : cache.shaped.marks) {
        // Kerning moves the start of its own character, which is the edge added last. At size 10,
        // advances of 0.6 and 0.5 with a kerning of -0.1 on the second give the edges 0, 5 and 10.
        // There is one edge more than there are marks.
        edges.back() += mark.kerning * cache.layout.size;
        edges.push_back(edges.back() + mark.advance * cache.layout.size);
    }
    return edges;
}

void Text::Arrange() {
    if (style.fit == TextFit::None) return;
    Node& node = GetNode();
    const bool fitsWidth = style.fit == TextFit::Width;
    const float lack = fitsWidth ? PreferredWidth() - node.Width() : PreferredHeight() - node.Height();
    // Adds only what is lacking: a preferred width of 120 in a node of 100 adds 20. Smaller
    // differences than `kSameLength` are left, or rounding would nudge the node frame after frame.
    if (!IsSame(lack, 0)) (fitsWidth ? node.sizeDelta.x : node.sizeDelta.y) += lack;
}

void Text::Draw(Painter& painter, const Rect& rect) {
    // Glyphs, outline and shadow may reach past the rectangle, so the test for visibility allows
    // one font size on each side.
    const Vec2 overhang{style.size, style.size};
    if (_text.empty() || color.a <= 0 || !painter.CanShow({rect.min - overhang, rect.max + overhang})) return;
    Cache& cache = LaidOut(rect.Size());
    if (cache.scroll) {
        // Two half-planes that keep what lies between the left and the right side; top and bottom
        // stay uncut.
        const std::array<HalfPlane, 2> sides{{{{1, 0}, rect.min.x}, {{-1, 0}, -rect.max.x}}};
        painter.CutTo(sides);
    }
    // The layout stays unscrolled; only the corner it is drawn from moves left.
    const Vec2 corner{rect.min.x - cache.scroll.value_or(0), rect.max.y};
    cache.mesh.Draw(painter, {cache.shaped.marks, cache.layout, style}, corner, color);
}

}  // namespace orvenda
