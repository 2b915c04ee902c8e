/*
 * Accepts a nickname by decoding it first and then testing its length and each character against a
 * fixed alphabet.
 */
#include "lobby/nickname.hpp"

#include <algorithm>

#include "engine/unicode.hpp"

namespace orvenda {
namespace {

constexpr size_t kShortest = 3;

bool IsAllowed(char32_t c) {
    const bool isLatin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    // Ё and ё lie outside the continuous Unicode range from А to я, so they are tested separately.
    const bool isCyrillic = (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
    return isLatin || isCyrillic || (c >= U'0' && c <= U'9') || c == U'_';
}

}  // namespace

bool IsValidNickname(std::string_view nickname) {
    const std::u32string characters = unicode::Decode(nickname);
    return characters.size() >= kShortest && std::ranges::all_of(characters, IsAllowed);
}

}  // namespace orvenda
