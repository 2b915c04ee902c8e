#include "bench/frame_meter.hpp"
#include "harness/badge_steps.hpp"
#include "harness/lobby_steps.hpp"

namespace orvenda::bench {
namespace {

constexpr int kFlingsEachWay = 3;
constexpr float kFlingLength = 400;
constexpr float kFlingTime = 0.1F;
constexpr double kCoastTime = 1.2;

void FlingToTheEndAndBack(harness::Client& client) {
    for (const float direction : {1.F, -1.F}) {
        for (int i = 0; i < kFlingsEachWay; ++i) {
            client.player.Drag("Badges/Board/List", {0, direction * kFlingLength}, kFlingTime);
            client.run.Wait(kCoastTime);
        }
    }
}

/// Every badge is one level short of the top, which gives the rows the most to show.
void FlingBadges(benchmark::State& state) {
    harness::Client client;
    for (standin::Badge& badge : client.server.MakeMe(standin::Profile::Regular).badges) {
        badge.level = standin::kTopBadgeLevel - 1;
        badge.count = standin::BadgeGoal(badge.level);
    }
    harness::SignIn(client);
    {
        // Only metered frames draw, and the first of them would make every glyph of the screen.
        const FrameMeter warmUp{client.run};
        harness::OpenBadges(client);
    }

    FrameMeter meter{client.run};
    FlingToTheEndAndBack(client);
    meter.Report(state);
}

const bool badges = AddScenario("badges/fling-the-list", FlingBadges);

}  // namespace
}  // namespace orvenda::bench
