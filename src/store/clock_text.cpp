#include "store/clock_text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace orvenda {

// Cuts to whole seconds, then splits: 90,061,000 ms, a day and 01:01:01, reads "01:01:01".
std::string ClockText(std::int64_t milliseconds) {
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace orvenda
