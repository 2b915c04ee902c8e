#include "tournaments/tournament_timer.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

std::string Format(std::int64_t left) {
    return fmt::format("{:02}:{:02}:{:02}:{:02}", left / kDay, left % kDay / kHour, left % kHour / kMinute,
                       left % kMinute / kSecond);
}

}  // namespace

Routine CountDownTo(std::int64_t date, Text* label) {
    // The label may still show the time of another date.
    if (Clock::WallMilliseconds() >= date) label->SetText(Format(0));
    // The steps keep to the wall clock, so that neither slow frames nor a pause leave the count behind.
    for (std::int64_t step = Clock::WallMilliseconds(); step < date;) {
        step += kSecond;
        label->SetText(Format(std::max<std::int64_t>(date - step, 0)));
        const std::int64_t wait = std::min(step - Clock::WallMilliseconds(), kSecond);
        co_await Seconds{static_cast<double>(wait) / kSecond};
        step += (Clock::WallMilliseconds() - step) / kSecond * kSecond;
    }
}

}  // namespace orvenda
