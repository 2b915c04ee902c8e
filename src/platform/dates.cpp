#include "platform/dates.hpp"

#include <array>
#include <clocale>
#include <ctime>

namespace orvenda::platform {

std::string ShortDate(std::int64_t milliseconds) {
    const std::time_t seconds = milliseconds / 1000;
    std::tm day{};
    if (!gmtime_r(&seconds, &day)) return {};

    // The process keeps the plain locale, which also serves when the region's is not installed.
    std::array<char, 64> text{};
    locale_t region = newlocale(LC_TIME_MASK, "", nullptr);
    if (!region) return {text.data(), std::strftime(text.data(), text.size(), "%x", &day)};
    const std::size_t length = strftime_l(text.data(), text.size(), "%x", &day, region);
    freelocale(region);
    return {text.data(), length};
}

}  // namespace orvenda::platform
