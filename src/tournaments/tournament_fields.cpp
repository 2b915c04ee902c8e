/*
 * Turns the JSON values of tournament replies into texts and dates for the screens. `LocalText`
 * rests on `LocalTextOr`, with the first text that is not empty as its fallback.
 */
#include "tournaments/tournament_fields.hpp"

#include <algorithm>

#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

constexpr std::size_t kBulgarianIndex = 1;
constexpr std::size_t kEnglishIndex = 2;
constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'999;

std::string FirstText(const JsonNode& texts) {
    const auto elements = texts.Elements();
    const auto found = std::ranges::find_if(elements, [](const JsonNode& text) { return !text.String().empty(); });
    // Without such a text the result is empty.
    return found == elements.end() ? "" : found->String();
}

}  // namespace

std::string LocalTextOr(const JsonNode& texts, std::string fallback) {
    // Every language but English reads the Bulgarian element.
    const JsonNode text = texts[LanguageManager::language == Language::English ? kEnglishIndex : kBulgarianIndex];
    // The fallback is for a missing element only: one that exists but holds an empty string is
    // returned empty.
    return text.Exists() ? text.String() : std::move(fallback);
}

std::string LocalText(const JsonNode& texts) {
    return LocalTextOr(texts, FirstText(texts));
}

std::int64_t DateOf(const JsonNode& date) {
    // A negative date becomes 0, and one past the year 9999 becomes that year's last millisecond.
    return std::clamp<std::int64_t>(date.Int64(), 0, kEndOfYear9999);
}

std::string ShownText(const JsonNode& value) {
    return value.IsString() ? value.String() : value.Text();
}

std::vector<std::string> RewardTexts(const JsonNode& tournament) {
    std::vector<std::string> texts;
    for (const JsonNode& reward : tournament["rewards"].Elements()) texts.push_back(reward.Text());
    return texts;
}

}  // namespace orvenda
