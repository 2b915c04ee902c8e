#include "engine/text/layout.hpp"

#include <algorithm>
#include <limits>

#include "engine/text/face.hpp"
#include "engine/unicode.hpp"

namespace orvenda::text {
namespace {

using Marks = std::span<const Mark>;

constexpr float kLineHeight = 1.18F;  ///< In ems.
/// A box may be this much shorter than its lines, in ems: only their leading then sticks out.
constexpr float kLeading = 0.18F;
/// Rounding must not make a text too large for the box that it measured for itself.
constexpr float kSlack = 0.05F;
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kLeastSize = 1;
constexpr float kGreatestSize = 2000;

bool IsBlank(const Mark& mark) {
    return mark.character == U' ';
}

/// A line may end after a run of blanks, and after a hyphen within a word.
bool MayBreakBefore(Marks marks, size_t index) {
    const Mark& before = marks[index - 1];
    if (IsBlank(before)) return !IsBlank(marks[index]);
    return before.character == U'-' && index > 1 && unicode::IsLetter(marks[index - 2].character) &&
           unicode::IsLetter(marks[index].character);
}

float StepOf(Marks marks, size_t index, size_t lineBegin) {
    return marks[index].advance + (index > lineBegin ? marks[index].kerning : 0);
}

Line MakeLine(Marks marks, size_t begin, size_t end) {
    Line line{.begin = begin, .end = end};
    for (size_t i = begin; i < end; ++i) line.width += StepOf(marks, i, begin);
    return line;
}

Line MakeTrimmedLine(Marks marks, size_t begin, size_t end) {
    while (end > begin && IsBlank(marks[end - 1])) --end;
    return MakeLine(marks, begin, end);
}

/// The first mark from `begin` on that is a line feed or reaches beyond `room` ems. Blanks may hang over.
size_t FirstBeyond(Marks marks, size_t begin, float room) {
    float width = 0;
    for (size_t i = begin; i < marks.size(); ++i) {
        width += StepOf(marks, i, begin);
        if (marks[i].character == U'\n' || (width > room && !IsBlank(marks[i]))) return i;
    }
    return marks.size();
}

/// Fills lines of `room` ems one by one. Returns whether every word stayed whole.
bool Break(Marks marks, float room, std::vector<Line>& lines) {
    lines.clear();
    bool wordsAreWhole = true;
    for (size_t begin = 0; begin < marks.size();) {
        const size_t beyond = FirstBeyond(marks, begin, room);
        if (beyond == marks.size() || marks[beyond].character == U'\n') {
            lines.push_back(MakeTrimmedLine(marks, begin, beyond));
            begin = beyond + 1;
            continue;
        }
        size_t end = beyond;
        while (end > begin && !MayBreakBefore(marks, end)) --end;
        if (end == begin) {
            end = std::max(beyond, begin + 1);
            wordsAreWhole = false;
        }
        lines.push_back(MakeTrimmedLine(marks, begin, end));
        begin = end;
    }
    return wordsAreWhole;
}

float Widest(const std::vector<Line>& lines) {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

float SaneSize(float size) {
    return size > kLeastSize ? std::min(size, kGreatestSize) : kLeastSize;
}

float HeightOf(size_t lineCount, const TextStyle& style, float size) {
    return lineCount == 0 ? 0 : (1 + static_cast<float>(lineCount - 1) * style.lineSpacing) * kLineHeight * size;
}

/// In ems.
float RoomIn(float width, const TextStyle& style, float size) {
    return (width + kSlack - 2 * style.outline) / size;
}

/// The share of the spare room that lies to the left of the text, or above it.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

class Fitter {
public:
    Fitter(Marks marks, const TextStyle& style, Vec2 box, Layout& layout)
        : _marks(marks), _style(style), _box(box), _layout(layout), _lines(layout.lines) {}

    void Fit() {
        const float full = SaneSize(_style.size);
        const float least = std::min(full, SaneSize(_style.minSize));
        _layout.overflows = false;
        if (TrySize(full)) {
            Balance();
        } else if (TrySize(least)) {
            GrowTowards(full);
            Balance();
        } else {
            Cut();
        }
    }

    /// Capitals are centred within their line, so that a word in capitals sits in the very middle of a button.
    void Place() {
        const float size = _layout.size;
        const float spare = _box.y - HeightOf(_lines.size(), _style, size);
        const float above = spare * (spare < 0 ? 0.5F : ShareBefore(_style.verticalAlign));
        float baseline = above + (kLineHeight + Face::Of(_style.font).CapHeight()) / 2 * size;
        for (Line& line : _lines) {
            const float spareWidth = std::max(0.0F, _box.x - 2 * _style.outline - line.width * size);
            line.pen = {_style.outline + spareWidth * ShareBefore(_style.align), -baseline};
            baseline += kLineHeight * _style.lineSpacing * size;
        }
    }

private:
    float Room() const { return RoomIn(_box.x, _style, _layout.size); }

    bool HasHeightFor(size_t lineCount) const {
        return lineCount == 0 || HeightOf(lineCount, _style, _layout.size) - kLeading * _layout.size <= _box.y + kSlack;
    }

    bool TrySize(float size) {
        _layout.size = size;
        const bool wordsAreWhole = Break(_marks, _style.wrap ? Room() : kEndless, _lines);
        return wordsAreWhole && HasHeightFor(_lines.size()) && (_lines.empty() || Widest(_lines) <= Room());
    }

    /// Shrunk sizes are whole units, so that texts share their glyphs.
    void GrowTowards(float tooLarge) {
        float fitting = _layout.size;
        for (;;) {
            const float middle = std::round((fitting + tooLarge) / 2);
            if (middle <= fitting || middle >= tooLarge) break;
            (TrySize(middle) ? fitting : tooLarge) = middle;
        }
        TrySize(fitting);
    }

    /// Narrows centred lines as far as their number allows, which leaves no single word on the last.
    void Balance() {
        const size_t count = _lines.size();
        if (count < 2 || !_style.wrap || _style.align != Align::Centre) return;
        constexpr float kFineEnough = 0.25F;
        float enough = Widest(_lines) + kFineEnough;
        if (enough > Room()) enough = Room();
        for (float tooNarrow = enough / 2; enough - tooNarrow > kFineEnough;) {
            const float middle = (tooNarrow + enough) / 2;
            const bool holds = Break(_marks, middle, _lines) && _lines.size() == count;
            (holds ? enough : tooNarrow) = middle;
        }
        Break(_marks, enough, _lines);
    }

    void Cut() {
        size_t kept = 1;
        while (kept < _lines.size() && HasHeightFor(kept + 1)) ++kept;
        _layout.overflows = !HasHeightFor(1);
        if (kept < _lines.size()) {
            _lines.resize(kept);
            EndInEllipsis(_lines.back());
        }
        for (Line& line : _lines) {
            if (line.width > Room()) EndInEllipsis(line);
        }
    }

    void EndInEllipsis(Line& line) {
        const float ellipsis = Ellipsis(_style).advance;
        line = MakeTrimmedLine(_marks, line.begin, FirstBeyond(_marks, line.begin, Room() - ellipsis));
        line.width += ellipsis;
        line.endsInEllipsis = true;
        _layout.overflows = true;
    }

    Marks _marks;
    const TextStyle& _style;
    Vec2 _box;
    Layout& _layout;
    std::vector<Line>& _lines;
};

}  // namespace

Mark Ellipsis(const TextStyle& style) {
    Face& face = Face::Of(style.font);
    return {.character = U'…', .face = &face, .advance = face.Advance(U'…').value_or(0)};
}

Vec2 Measure(Marks marks, const TextStyle& style, float width) {
    if (marks.empty()) return {};
    const float size = SaneSize(style.size);
    std::vector<Line> lines;
    Break(marks, style.wrap ? RoomIn(width, style, size) : kEndless, lines);
    return {Widest(lines) * size + 2 * style.outline, HeightOf(lines.size(), style, size)};
}

void Fit(Marks marks, const TextStyle& style, Vec2 box, Layout& layout) {
    Fitter fitter{marks, style, box, layout};
    fitter.Fit();
    fitter.Place();
}

void SetOnOneLine(Marks marks, const TextStyle& style, Vec2 box, Layout& layout) {
    layout.size = SaneSize(style.size);
    layout.lines.assign(1, MakeLine(marks, 0, marks.size()));
    layout.overflows = false;
    Fitter{marks, style, box, layout}.Place();
}

}  // namespace orvenda::text
