// Long and rough use. These are short forms; ORVENDA_SOAK=full runs the long ones.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "harness/lobby_steps.hpp"
#include "journeys/following.hpp"
#include "journeys/monkey.hpp"
#include "platform/audio.hpp"
#include "platform/memory.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using driver::Player;
using standin::Phase;
using standin::TableView;

/// Unlike the usual fake it keeps no record, which would be what grows.
class Silence final : public platform::Audio {
public:
    // Each voice gets the same id and counts as finished at once, so nothing has to be kept about
    // it.
    platform::VoiceId Play(std::string_view, const platform::VoiceSettings&) override { return 1; }
    void Adjust(platform::VoiceId, const platform::VoiceSettings&) override {}
    void Stop(platform::VoiceId) override {}
    bool IsPlaying(platform::VoiceId) const override { return false; }
};

TEST(Sturdiness, GamesInARowFollowTheServerAndLeaveNothingBehind) {
    constexpr int kGamesToWarmUp = 10;
    harness::Client client{{}, false};
    client.run.services.audio = std::make_unique<Silence>();
    standin::Player& me = client.server.MakeMe(standin::Profile::Regular);
    const int points = me.points;
    me.chips.red = 1'000'000;
    // A goal of a single point keeps each game short.
    client.server.config.rooms["micro"].scoreEnd = 1;
    harness::SignIn(client);
    harness::EnterRoom(client, "micro");

    std::vector<LiveCounts> samples;
    double warmBytes = 0;
    // A failed EXPECT does not end a loop by itself, so HasFailure stops the run at the first bad
    // game. The short form plays 13 games, the full one 200.
    for (int game = 1; game <= (IsFullSoak() ? 200 : kGamesToWarmUp + 3) && !HasFailure(); ++game) {
        SCOPED_TRACE(fmt::format("game {}", game));
        me.points = points;  // No level is ever reached, whose pop-up would stay built.
        harness::PlayUntil(client, Phase::Dealing);
        // Four hands of eight cards make 32 cards, and each one played changes the trick.
        EXPECT_GE(PlayAndFollowToTheEnd(client), 32);
        // Gives the end of the game up to 100 waits of a second to offer a new one. An offer of a
        // replay can come first and has to be declined on the way.
        for (int waits = 0; !Player::CanTap("GameEnd/NewGame/Yes"); ++waits) {
            ASSERT_LT(waits, 100) << testing::PrintToString(Player::Texts());
            if (Player::CanTap("GameEnd/Replay/No")) client.player.Tap("GameEnd/Replay/No");
            client.run.Wait(1);
        }

        // Taken at the same point of each game, before the next one is asked for, so that the
        // samples can be compared.
        samples.push_back(client.run.GetEngine().CountLive());
        if (game == kGamesToWarmUp) warmBytes = static_cast<double>(platform::ResidentBytes());
        client.player.Tap("GameEnd/NewGame/Yes");
    }
    // After an early stop there may be fewer samples than the code below reads, which are the
    // tenth and the last three.
    ASSERT_FALSE(HasFailure());

    // Any one sample may catch an animation in flight; what has leaked is in every one.
    for (const auto count :
         {&LiveCounts::nodes, &LiveCounts::tweens, &LiveCounts::routines, &LiveCounts::subscriptions}) {
        // Takes the smallest of the last three counts, from games 11 to 13 in the short form, and
        // holds it against game 10.
        const LiveCounts least = std::ranges::min(std::span{samples}.last(3), {}, count);
        EXPECT_LE(least.*count, samples[kGamesToWarmUp - 1].*count);
    }
    EXPECT_THAT(client.run.TakeExceptions(), testing::IsEmpty());
    // The growth in memory is printed for the reader and fails nothing.
    fmt::print("Resident memory has grown by {:.2f} MB since game {}.\n",
               (static_cast<double>(platform::ResidentBytes()) - warmBytes) / 1e6, kGamesToWarmUp);
}

/// Says whether the cut still fell into the first round.
bool ExpectResumingAfterEvent(int number) {
    SCOPED_TRACE(fmt::format("cut after event {}", number));
    harness::Client client;
    client.server.MakeMe(standin::Profile::Regular);
    // With an hour for a turn the server won't play in the player's place during the waits below.
    client.server.config.turnTime = 1h;
    harness::SignIn(client);
    harness::AskForGame(client, "big");

    int events = 0;
    // Counts the log lines that carry both marks, for as long as this object lives.
    const log::Tap counter{[&events](const log::Record& line) {
        if (line.text.find("▼") != std::string::npos && line.text.find("#publish") != std::string::npos) ++events;
    }};
    harness::PlayUntil(client, [&](const TableView&) { return events >= number; });
    // Read before the cut, because the game may go on while the client is away. The score stays at
    // zero until a round has been counted.
    const bool isFirstRound = client.server.View().gameScore == standin::PerTeam{};
    client.link.DropSockets();

    // The server stands still once it waits for the player.
    EXPECT_TRUE(client.run.WaitUntil([&] { return client.server.View().isMyTurn; }, 120));
    client.run.Wait(20);
    const TableView view = client.server.View();
    const harness::TableOnScreen seen = harness::ReadTable();
    EXPECT_EQ(seen.hand, view.hand);
    EXPECT_EQ(seen.trick, view.trick);
    EXPECT_EQ(seen.playable, view.legal);
    EXPECT_EQ(seen.gameScore, view.gameScore);
    EXPECT_EQ(seen.roundPoints, view.roundPoints);
    // A table that looks right may still be dead, so the player also has to be able to act.
    EXPECT_TRUE(harness::TakeTurn(client));
    EXPECT_THAT(client.run.TakeExceptions(), testing::IsEmpty());
    return isFirstRound;
}

TEST(Sturdiness, AGameResumesAfterACutAtAnyEventOfARound) {
    int number = 1;
    while (ExpectResumingAfterEvent(number)) number += IsFullSoak() ? 1 : 7;
    // The short form cuts after events 1, 8, 15, 22, 29 and so on. The number that ends the loop
    // lies past the first round, so it must exceed the 32 cards of that round. A loop that ended
    // too early would fail here.
    EXPECT_GT(number, 32);
}

TEST(Sturdiness, RandomTapsAndFailingRequestsLeadToNoDeadEnd) {
    harness::Client client;
    Monkey monkey{client, 1};
    client.server.MakeMe(standin::Profile::Veteran);
    harness::SignIn(client);
    // Looking for the way back after each romp, and not once at the end, keeps a dead end close to
    // the taps that led to it.
    for (int minute = 1; minute <= (IsFullSoak() ? 60 : 5); ++minute) {
        monkey.Romp(60);
        ASSERT_TRUE(monkey.FindsTheWayBack()) << "minute " << minute << ": " << testing::PrintToString(Player::Texts());
    }
    // A failed request is logged as an exception, and names its status.
    EXPECT_THAT(client.run.TakeExceptions(), testing::Each(testing::HasSubstr("500")));
}

}  // namespace
}  // namespace orvenda
