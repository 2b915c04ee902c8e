#pragma once

#include <string_view>

namespace orvenda {

/// How many characters a nickname's field takes.
inline constexpr int kNicknameLimit = 12;

/// At least three characters, each a digit, an underscore, or a Latin or Cyrillic letter without an accent. The upper
/// limit is the field's to keep.
bool IsValidNickname(std::string_view nickname);

}  // namespace orvenda
