#pragma once

#include <span>
#include <vector>

#include "engine/text/shaping.hpp"

/// Breaking a text into lines and fitting it into a box: in canvas units, and so the same in every window.
namespace orvenda::text {

/// The marks from `begin` up to `end`.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< In ems, with the ellipsis.
    bool endsInEllipsis = false;
    Vec2 pen;  ///< Where its baseline starts, from the box's top left corner.
};

struct Layout {
    float size = 0;  ///< Of the font, after shrinking.
    std::vector<Line> lines;
    bool overflows = false;
};

/// The mark that ends a line which is cut.
Mark Ellipsis(const TextStyle& style);

/// The room that the marks take at full size in lines of at most `width`, which may be infinite.
Vec2 Measure(std::span<const Mark> marks, const TextStyle& style, float width);

/// Wraps, then shrinks, then breaks words, then cuts, until the marks fit `box`.
void Fit(std::span<const Mark> marks, const TextStyle& style, Vec2 box, Layout& layout);

/// One line at full size, however long. One that is too long starts at the box's left side.
void SetOnOneLine(std::span<const Mark> marks, const TextStyle& style, Vec2 box, Layout& layout);

}  // namespace orvenda::text
