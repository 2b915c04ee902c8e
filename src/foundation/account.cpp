/*
 * Takes in the player's figures and times the VIP period. The `setStats` overloads write static
 * fields that `LevelProgress` then reads. `SetVIPEndDate` passes the date to the component behind
 * `instance`, which must exist by then; it keeps the seconds left and starts a countdown that ends
 * by raising `onVIPExpired`.
 */
#include "foundation/account.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.hpp"
#include "engine/run_state.hpp"
#include "platform/log.hpp"

namespace orvenda {
namespace {

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * kMinute;
constexpr double kMostDays = 1e9;  // Keeps a wild date from the server within an int.

const RunReset resetIdentity{Account::userId, Account::username, Account::avatar, Account::isVIP};
const RunReset resetChips{Account::red, Account::green, Account::yellow};
const RunReset resetExperience{Account::level, Account::points, Account::lowedge, Account::edge};
const RunReset resetRecord{Account::total, Account::rate, Account::outs, Account::currentBestScore,
                           Account::badgeLevelsDictionary};
const RunReset resetTicket{Account::friendsGamePrice, Account::friendsGamePassword,
                           Account::friendsGamePasswordEndDate};

// Waits in whole minutes, so the signal can come almost a minute late: 90 seconds left takes two
// waits and fires after 120.
Routine CountVipTimeDown(double secondsLeft) {
    while (secondsLeft > 0) {
        co_await Seconds(kMinute);
        secondsLeft -= kMinute;
    }
    Account::onVIPExpired.Emit();
}

}  // namespace

void Account::setStats(const Stats& stats) {
    log::Info(fmt::format("setStats red: {} green: {} gold: {}", stats.red, stats.green, stats.yellow));
    outs = stats.outs;
    total = stats.total;
    rate = stats.rate;
    red = stats.red;
    green = stats.green;
    yellow = stats.yellow;
    lowedge = stats.lowedge;
    edge = stats.edge;
    points = stats.points;
    level = stats.level;
    if (stats.bestScore != 0) currentBestScore = stats.bestScore;
}

void Account::setStats(std::string newUsername, int newUserId) {
    userId = newUserId;
    username = std::move(newUsername);
}

float Account::LevelProgress() {
    if (edge <= lowedge) return 0;
    // Working in double keeps the differences from overflowing an int. With 500 points between 0
    // and 1000 the result is 0.5.
    const double start = lowedge;
    return Clamp01(static_cast<float>((points - start) / (edge - start)));
}

void Account::SetVIPEndDate(std::int64_t endDate) {
    instance->_SetVIPDate(endDate);
}

void Account::_SetVIPDate(std::int64_t endDate) {
    _endDateTime = (static_cast<double>(endDate) - static_cast<double>(Clock::WallMilliseconds())) / 1000;
    // The old countdown must end first, or it would still raise the signal for a date that has
    // been replaced.
    _vipCountDown.Stop();
    if (_endDateTime > 0) _vipCountDown = StartRoutine(CountVipTimeDown(_endDateTime));
}

int Account::GetVipDays() {
    // With 36 hours left, 1.5 is cut to 1 and the result is 2.
    return static_cast<int>(std::clamp(instance->_endDateTime / kDay, -kMostDays, kMostDays)) + 1;
}

}  // namespace orvenda
