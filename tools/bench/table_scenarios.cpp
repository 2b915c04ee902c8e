#include "bench/frame_meter.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"

namespace orvenda::bench {
namespace {

using standin::Phase;

void SitDown(harness::Client& client) {
    client.server.MakeMe(standin::Profile::Regular).bestScore = 0;
    client.server.config.rooms["micro"].scoreEnd = 1;
    // With every trump in hand the player wins, which has the most to show.
    client.server.config.deals.push_back({.hands = {"abcdefgh"}, .botCalls = std::deque(3, standin::Call::Pass)});
    harness::SignIn(client);
    harness::EnterRoom(client, "micro");
}

/// From the greeting over both deals, with the bidding between them, to the first card.
void MeasureDeal(benchmark::State& state) {
    harness::Client client;
    SitDown(client);
    harness::PlayUntil(client, Phase::Dealing);
    FrameMeter meter{client.run};
    harness::PlayUntil(client, [](const standin::TableView& view) { return !view.trick.empty(); });
    meter.Report(state);
}

/// From the last round's score over the flights to the offer of a replay.
void MeasureGameEnd(benchmark::State& state) {
    constexpr double kUntilTheOffer = 16;
    harness::Client client;
    SitDown(client);
    harness::PlayUntil(client, Phase::GameOver);
    FrameMeter meter{client.run};
    client.run.Wait(kUntilTheOffer);
    meter.Report(state);
}

const bool deal = AddScenario("table/deal", MeasureDeal);
const bool gameEnd = AddScenario("table/game-end", MeasureGameEnd);

}  // namespace
}  // namespace orvenda::bench
