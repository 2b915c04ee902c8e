#pragma once

#include <string>
#include <string_view>

/// UTF-8 text by its characters (code points). Any bytes are safe: each invalid one counts as `kReplacement`.
namespace orvenda::unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off `text`, which must not be empty.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The length in 16-bit units, where a character beyond U+FFFF counts twice.
size_t Utf16Length(std::string_view text);
/// The first `count` characters, or all there are.
std::string_view Prefix(std::string_view text, size_t count);

char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);

bool IsLetter(char32_t character);
constexpr bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}
/// A control or format character, a line separator or a variation selector: it has no shape of its own.
bool IsInvisible(char32_t character);

}  // namespace orvenda::unicode
