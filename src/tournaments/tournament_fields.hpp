#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/json.hpp"

/// The kinds of value in the tournament replies.
namespace orvenda {

/// The current language's element of a per-language array, or `fallback` when the array is too short for it.
std::string LocalTextOr(const JsonNode& texts, std::string fallback);
/// The same, but a short array gives its first text that is not empty.
std::string LocalText(const JsonNode& texts);

/// Milliseconds since 1970, held within the years of the calendar.
std::int64_t DateOf(const JsonNode& date);

/// A value as it is shown: a string without its quotes, anything else as its JSON text.
std::string ShownText(const JsonNode& value);

/// A tournament's rewards as they are shown, from place 1 on.
std::vector<std::string> RewardTexts(const JsonNode& tournament);

}  // namespace orvenda
