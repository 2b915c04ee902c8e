/*
 * Reads a text into a row of marks, each with its face, advance, kerning and colour. At every
 * position a tag is tried first, then an icon's word, and what is neither becomes a character.
 * Colour and bold tags add no mark but change the state that later characters take up, while
 * sprites and icons become picture marks.
 */
#include "engine/text/shaping.hpp"

#include <charconv>
#include <exception>

#include "engine/assets.hpp"
#include "engine/text/face.hpp"
#include "engine/unicode.hpp"

namespace orvenda::text {
namespace {

constexpr size_t kMaxMarks = 16'000;
// In bytes, with both brackets. It also bounds the search for the end of a stray '<'.
constexpr size_t kMaxTagLength = 80;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// "#RRGGBB", "#RRGGBBAA", or one of the names that the log uses, light enough to be read on a dark ground.
std::optional<Color> ParseColor(std::string_view value) {
    if (value == "red") return Color::Hex(0xFF5A50);
    if (value == "green") return Color::Hex(0x5AD26E);
    if (value == "blue") return Color::Hex(0x6EAAFF);
    if (!TakePrefix(value, "#") || (value.size() != 6 && value.size() != 8)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end, so a value with any character that is not a hex digit is
    // refused.
    if (std::from_chars(value.data(), end, bits, 16).ptr != end) return std::nullopt;
    // The last two of eight digits are the alpha: #FF000080 gives 0xFF0000 with 128 / 255, about
    // 0.5.
    return value.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

// Made anew for each text, so a colour or bold tag left open does not reach into the next one.
class Shaper {
public:
    Shaper(const TextStyle& style, std::span<const TextIcon> icons, Shaped& shaped)
        : _style(style), _icons(icons), _shaped(shaped) {}

    void Read(std::string_view source) {
        while (!source.empty() && _shaped.marks.size() < kMaxMarks) {
            if (!TakeTag(source) && !TakeIcon(source)) AddCharacter(unicode::TakeFirst(source));
        }
        _shaped.isCutShort = !source.empty();
    }

private:
    /// What only looks like a tag is left to be shown as it is written.
    bool TakeTag(std::string_view& source) {
        if (!_style.markup || source.front() != '<') return false;
        const size_t end = source.substr(0, kMaxTagLength).find('>');
        // The source is shortened only once the tag has been obeyed. Otherwise its '<' goes on to
        // be read as an icon or a character.
        if (end == std::string_view::npos || !Obey(source.substr(1, end - 1))) return false;
        source.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        if (TakePrefix(tag, "sprite=")) return AddArt(tag);
        if (TakePrefix(tag, "color=")) {
            const auto color = ParseColor(tag);
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        // Colours nest, and closing one brings back the colour around it. A closing tag too many
        // is swallowed without effect. Bold does not nest: one "/b" ends it however often it was
        // begun.
        if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
            return true;
        }
        if (tag != "b" && tag != "/b") return false;
        _bold = tag == "b";
        return true;
    }

    bool TakeIcon(std::string_view& source) {
        // The first match wins, so where one word begins with another, the longer must come first
        // in the list.
        for (const TextIcon& icon : _icons) {
            if (!TakePrefix(source, icon.word)) continue;
            AddPicture(*icon.sprite);
            return true;
        }
        return false;
    }

    bool AddArt(std::string_view name) {
        try {
            AddPicture(*Art(name));
            return true;
        } catch (const std::exception&) {
            _shaped.lacksGlyph = true;
            return false;
        }
    }

    void AddPicture(const Picture& picture) {
        // A picture of 64 by 32 gets an advance of 1.1 * 2 = 2.2 ems; one without height counts as
        // square.
        const float aspect = picture.size.y > 0 ? picture.size.x / picture.size.y : 1;
        _shaped.marks.push_back({.picture = &picture, .advance = kPictureHeight * aspect});
    }

    void AddCharacter(char32_t character) {
        Mark mark{.character = character == U'\t' ? U' ' : character};
        if (!_colors.empty()) mark.color = _colors.back();
        // An invisible character still becomes a mark, without a face and with no advance.
        if (!unicode::IsInvisible(mark.character)) ChooseFace(mark);
        // Kerning holds between two characters of one face, so a picture or a change of font
        // before this mark leaves it at 0.
        if (mark.face && !_shaped.marks.empty() && _shaped.marks.back().face == mark.face) {
            mark.kerning = mark.face->Kerning(_shaped.marks.back().character, mark.character);
        }
        _shaped.marks.push_back(mark);
    }

    Font FontFor(char32_t character) const {
        // The title font's own figures are old-style: its 1 reads as an I, and its 0 as an o.
        if (_style.font == Font::Title) return unicode::IsDigit(character) ? Font::BodyBold : Font::Title;
        return _bold ? Font::BodyBold : _style.font;
    }

    // Tries the style's font, then the fallback, then the replacement character in the fallback.
    // If even that is missing, the mark keeps a null face and takes no room.
    void ChooseFace(Mark& mark) {
        if (TryFace(Face::Of(FontFor(mark.character)), mark) || TryFace(Face::Fallback(), mark)) return;
        _shaped.lacksGlyph = true;
        mark.character = unicode::kReplacement;
        TryFace(Face::Fallback(), mark);
    }

    static bool TryFace(Face& face, Mark& mark) {
        const auto advance = face.Advance(mark.character);
        // This asks whether the face has the character; an advance of 0 still counts as found.
        if (!advance) return false;
        mark.face = &face;
        mark.advance = *advance;
        return true;
    }

    const TextStyle& _style;
    std::span<const TextIcon> _icons;
    Shaped& _shaped;
    std::vector<Color> _colors;
    bool _bold = false;
};

}  // namespace

void Shape(std::string_view source, const TextStyle& style, std::span<const TextIcon> icons, Shaped& shaped) {
    shaped.marks.clear();
    shaped.lacksGlyph = false;
    Shaper{style, icons, shaped}.Read(source);
}

}  // namespace orvenda::text
