/*
 * Reads, writes and classifies UTF-8 text through utf8proc. `TakeFirst` is the one place that
 * decodes, and the functions that go through a string call it until the view is empty. It takes at
 * least one byte each time, so these loops end whatever the bytes are.
 */
#include "engine/unicode.hpp"

#include <utf8proc.h>

#include <array>

namespace orvenda::unicode {
namespace {

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &character);
    // On an error the length is not positive, and a single byte is skipped so that reading can
    // resume at the next. The bytes C3 28 give `kReplacement` and then an opening bracket.
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : kReplacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Surrogates and values beyond U+10FFFF have no UTF-8 form and are written as
        // `kReplacement`. Four bytes hold any valid character.
        const bool valid = utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character));
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length =
            utf8proc_encode_char(static_cast<utf8proc_int32_t>(valid ? character : kReplacement), bytes.data());
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += TakeFirst(text) > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view Prefix(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeFirst(rest);
    // Cuts by what is left over, so the result is a view into `text` with its bytes unchanged,
    // invalid ones included. Two characters of "héllo" are three bytes.
    return text.substr(0, text.size() - rest.size());
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

// Maps one character to one, but the length in bytes may change, also because invalid bytes come
// back as encoded replacements.
std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = ToUpper(character);
    return Encode(characters);
}

bool IsLetter(char32_t character) {
    const auto category = CategoryOf(character);
    // Relies on utf8proc numbering its five letter categories in a row.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsInvisible(char32_t character) {
    const auto category = CategoryOf(character);
    // Variation selectors count as marks in Unicode, so the range of categories below would miss
    // them. That range runs from line separators to format characters and leaves out ordinary
    // blanks.
    const bool isVariationSelector = character >= 0xFE00 && character <= 0xFE0F;
    return isVariationSelector || (category >= UTF8PROC_CATEGORY_ZL && category <= UTF8PROC_CATEGORY_CF);
}

}  // namespace orvenda::unicode
