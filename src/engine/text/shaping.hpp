#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sprite.hpp"
#include "engine/ui/text.hpp"

namespace orvenda::text {

class Face;

/// An inline picture's height, in ems.
inline constexpr float kPictureHeight = 1.1F;

/// One character or inline picture, measured in ems.
struct Mark {
    char32_t character = 0;
    Face* face = nullptr;              ///< Null for a picture and for what has no shape.
    const Picture* picture = nullptr;  ///< Kept alive by the art or by the text's icons.
    float advance = 0;
    float kerning = 0;           ///< Against the mark before it, unless this one starts a line.
    std::optional<Color> color;  ///< From mark-up.
};

/// A text with its mark-up read and its fonts chosen. Without mark-up and icons, each character is one mark.
struct Shaped {
    std::vector<Mark> marks;
    bool lacksGlyph = false;
    bool isCutShort = false;  ///< The text was longer than any screen can show.
};

/// Fills `shaped` anew, in the memory that it has.
void Shape(std::string_view source, const TextStyle& style, std::span<const TextIcon> icons, Shaped& shaped);

}  // namespace orvenda::text
