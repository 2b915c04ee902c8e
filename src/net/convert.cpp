/*
 * Reads untyped JSON values leniently. The helpers return an empty optional for a value that does
 * not convert, and OrFallback turns that into the type's zero value. Text needs no such step,
 * since Convert_ToString has a form for each kind.
 */
#include "net/convert.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/log.hpp"

namespace orvenda {
namespace {

using Kind = JsonNode::Kind;

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(const JsonNode& value) {
    std::string text = Trimmed(value.String());
    // from_chars takes a minus but no plus, so one leading plus is dropped. "+-5" keeps its plus
    // and fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12abc" fails, and so does "1.5" when an integer is
    // wanted. The finite check matters for doubles, since from_chars accepts "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<std::int64_t> ToInteger(const JsonNode& value) {
    constexpr double kBeyondRange = 0x1p63;
    switch (value.GetKind()) {
        case Kind::Bool: return value.Bool() ? 1 : 0;
        case Kind::Integer: return value.Int64();
        case Kind::Real:
            // The bound is 2^63, the first double above the 64-bit range. The negated comparison
            // also turns away NaN, for which every comparison is false.
            if (!(std::abs(value.Double()) < kBeyondRange)) return std::nullopt;
            return std::llrint(value.Double());
        default: return ParseNumber<std::int64_t>(value);
    }
}

std::optional<bool> ToBoolean(const JsonNode& value) {
    if (value.IsBool()) return value.Bool();
    if (value.IsNumber()) return value.Double() != 0;
    std::string word = Trimmed(value.String());
    // The unsigned parameter matters, because tolower is undefined for negative character values.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

/// The warning leaves the value out, since it could be a secret.
template <class T>
T OrFallback(const std::optional<T>& converted, const JsonNode& value, std::string_view wanted) {
    if (!converted && value.HasValue()) log::Warning(fmt::format("EXCEPTED:: A value cannot be read as {}", wanted));
    return converted.value_or(T{});
}

}  // namespace

int Convert_ToInt32(const JsonNode& value) {
    auto integer = ToInteger(value);
    // A value such as 3000000000 fits 64 bits but not 32. It becomes 0 with a warning instead of
    // being cut to a different number by the cast.
    if (integer && !std::in_range<int>(*integer)) integer.reset();
    return static_cast<int>(OrFallback(integer, value, "a 32-bit integer"));
}

std::int64_t Convert_ToInt64(const JsonNode& value) {
    return OrFallback(ToInteger(value), value, "a 64-bit integer");
}

double Convert_ToDouble(const JsonNode& value) {
    if (value.IsNumber()) return value.Double();
    if (value.IsBool()) return value.Bool() ? 1 : 0;
    return OrFallback(ParseNumber<double>(value), value, "a number");
}

bool Convert_ToBoolean(const JsonNode& value) {
    return OrFallback(ToBoolean(value), value, "a boolean");
}

std::string Convert_ToString(const JsonNode& value) {
    switch (value.GetKind()) {
        case Kind::Null: return "";
        case Kind::Bool: return value.Bool() ? "True" : "False";
        // Fifteen significant digits hide binary rounding noise, so 0.30000000000000004 is written
        // as 0.3.
        case Kind::Real: return fmt::format("{:.15g}", value.Double());
        default: return value.Unquoted();
    }
}

}  // namespace orvenda
