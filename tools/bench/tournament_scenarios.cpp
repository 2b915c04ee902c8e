#include "bench/frame_meter.hpp"
#include "harness/tournament_steps.hpp"

namespace orvenda::bench {
namespace {

constexpr int kFlingsEachWay = 8;
constexpr float kFlingLength = 560;
constexpr float kFlingTime = 0.07F;
constexpr double kCoastTime = 1.2;

/// From the top of a full page to its bottom and back.
void FlingLeaderboard(benchmark::State& state) {
    harness::Client client;
    client.server.Place(client.server.MakeMe(standin::Profile::Regular), "weekly", 1);
    harness::GoToTournaments(client);
    harness::OpenGameList(client, 0);
    {
        // Only metered frames draw, and the first of them would make every glyph of the screen.
        const FrameMeter warmUp{client.run};
        client.player.Tap("PositionTab");
        client.run.Wait(kCoastTime);
    }

    FrameMeter meter{client.run};
    for (const float direction : {1.F, -1.F}) {
        for (int i = 0; i < kFlingsEachWay; ++i) {
            client.player.Drag("Leaderboard/List", {0, direction * kFlingLength}, kFlingTime);
            client.run.Wait(kCoastTime);
        }
    }
    meter.Report(state);
}

const bool leaderboard = AddScenario("tournaments/fling-300-row-leaderboard", FlingLeaderboard);

}  // namespace
}  // namespace orvenda::bench
