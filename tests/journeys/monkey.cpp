/*
 * Drives the client with random taps, drags and faults, then looks for a route back to the game
 * pick. Random choices come from one seeded generator, so adding, dropping or reordering a draw
 * changes the rest of the run for the same seed.
 */
#include "journeys/monkey.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/clock.hpp"
#include "engine/scenes.hpp"
#include "engine/ui/control.hpp"
#include "engine/view_list.hpp"

namespace orvenda {

using driver::Player;

bool IsFullSoak() {
    const char* soak = std::getenv("ORVENDA_SOAK");
    // getenv returns null for an unset variable, so the pointer is tested before a view is built
    // on it.
    return soak && std::string_view{soak} == "full";
}

Monkey::Monkey(harness::Client& client, std::uint32_t seed) : _client(client), _chance(seed) {
    client.run.frameTime = 1.F / 30;
}

void Monkey::Romp(double seconds) {
    for (const double end = Clock::Now() + seconds; Clock::Now() < end; _client.run.Wait(Below(10) / 10.0)) Act();
}

bool Monkey::FindsTheWayBack() {
    constexpr double kPatience = 600;
    constexpr std::array kWaysOut{"SureLeave/Yes", "TableSettings/Leave", "No", "Close", "Back", "TableSettingsButton"};
    _client.server.faults = {};
    for (const double end = Clock::Now() + kPatience; !Player::CanTap("ToCashGames"); _client.run.Wait(0.5)) {
        if (Clock::Now() > end) return false;
        // The order of the array is the order of preference. One time in four the way out is
        // passed over for a random control, so that a button that leads nowhere cannot hold the
        // loop.
        const auto* way = std::ranges::find_if(kWaysOut, Player::CanTap);
        if (way != kWaysOut.end() && Below(4) > 0) {
            _client.player.Tap(*way);
        } else {
            TapSomeControl();
        }
    }
    return true;
}

void Monkey::Act() {
    const int percent = Below(100);
    // The shares are 60, 20, 14, 5 and 1 in a hundred. While no request has been recorded, 94 to
    // 98 cut the sockets too.
    if (percent < 60) {
        TapSomeControl();
    } else if (percent < 80) {
        _client.player.TapAt(Anywhere());
    } else if (percent < 94) {
        const Vec2 from = Anywhere();
        _client.player.DragFrom(from, Anywhere() / 2);
    } else if (const auto seen = _client.server.Requests(); percent < 99 && !seen.empty()) {
        _client.server.faults.replies[seen[Below(seen.size())].endpoint] = {.times = 2};
    } else {
        _client.link.DropSockets();
    }
}

void Monkey::TapSomeControl() {
    ViewList view;
    view.Collect(Scenes::Current().Stage());
    std::vector<Vec2> points;
    for (const ViewList::Item& item : view.Items()) {
        const Vec2 point = item.toCanvas(item.rect.Centre());
        // A control counts only if it is itself the surface found at its centre, so one that is
        // covered there is left out.
        if (dynamic_cast<Control*>(item.surface) && view.SurfaceAt(point) == item.surface) points.push_back(point);
    }
    _client.player.TapAt(points.empty() ? Anywhere() : points[Below(points.size())]);
}

}  // namespace orvenda
