#include <fmt/core.h>

#include <algorithm>

#include "fakes/sign_in.hpp"
#include "foundation/account.hpp"
#include "foundation/settings.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/menu_manager.hpp"
#include "net/events/event_type.hpp"

namespace orvenda {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using driver::Player;
using standin::Phase;
using std::to_string;
using enum EventType;

/// The way to a game and from it. A game is one round long.
class AroundAGame : public Journey {
protected:
    AroundAGame() {
        for (auto& [type, room] : server.config.rooms) room.scoreEnd = 1;
    }

    void Enter(std::string_view roomType = "micro") {
        harness::SignIn(client);
        harness::EnterRoom(client, roomType);
    }
    void SitDown(std::string_view roomType = "micro") {
        Enter(roomType);
        harness::PlayUntil(client, Phase::Bidding);
    }
    void WinAtOnce(std::string_view roomType = "micro") {
        SitDown(roomType);
        server.ForceGameEnd(me);
    }
    /// Waits until something has been shown for long enough to have come to rest.
    void Await(std::string_view path) {
        player.WaitFor(path);
        run.Wait(0.55);
    }
    void AskToLeave() {
        player.TapWhenReady("TableSettingsButton");
        run.Wait(0.6);
        player.Tap("TableSettings/Leave");
    }
    void PartnerLeaves() { server.Push(me, fmt::format(R"({{"event":{}}})", static_cast<int>(PARTNER_LEAVE))); }

    size_t Sent(EventType event) const { return server.Events(static_cast<int>(event)).size(); }
    auto OffersAskedAfterAWin() const {
        return std::ranges::count_if(server.Requests("getOffers"),
                                     [](const auto& request) { return request.fields.at("state") == "1"; });
    }

    /// Another game runs, for longer than any count-down of the last one could have.
    void ExpectAnUndisturbedNextGame() {
        const size_t leaves = Sent(FORCE_LEAVE);
        harness::PlayUntil(client, Phase::Bidding);
        run.Wait(21);
        EXPECT_TRUE(MenuManager::inGame);
        EXPECT_EQ(Sent(FORCE_LEAVE), leaves);
        EXPECT_FALSE(Player::Sees("GameEnd"));
        EXPECT_FALSE(Player::Sees("RedChips"));
        EXPECT_THAT(harness::ReadTable().hand, Not(IsEmpty()));
    }

    /// The lobby is back to stay, with the server's figures in a bar that works.
    void ExpectTheLobby() {
        harness::WaitForLobby(client);
        const size_t leaves = Sent(FORCE_LEAVE);
        run.Wait(40);
        EXPECT_EQ(Sent(FORCE_LEAVE), leaves);
        EXPECT_EQ(server.View().phase, Phase::None);
        EXPECT_EQ(Player::TextOf("RedChips"), to_string(me.chips.red));
        EXPECT_EQ(Account::points, me.points);
    }

    standin::Player& me = server.MakeMe(standin::Profile::Regular);
};

// Waiting and leaving.

TEST_F(AroundAGame, TheQueueCanBeLeftOnceTheCountDownIsOver) {
    server.config.matchTime = 1h;
    Enter();
    EXPECT_THAT(Player::TextOf("WaitingForPlayers/Hint"), HasSubstr("new players"));
    EXPECT_FALSE(Player::Sees("WaitingForPlayers/Cancel"));
    player.TapWhenReady("WaitingForPlayers/Cancel");
    ExpectTheLobby();

    server.config.matchTime = 6s;
    harness::EnterRoom(client, "big");
    EXPECT_THAT(Player::Texts("WaitingForPlayers"), ElementsAre("WAITING FOR PLAYERS", "13", HasSubstr("your level")));
    harness::PlayUntil(client, Phase::Bidding);
    EXPECT_FALSE(Player::Sees("WaitingForPlayers"));
}

TEST_F(AroundAGame, LeavingTakesAYes) {
    SitDown();
    AskToLeave();
    player.Tap("SureLeave/No");
    run.Wait(1);
    EXPECT_FALSE(Player::Sees("SureLeave") || Player::Sees("TableSettings/Leave"));
    EXPECT_EQ(Sent(FORCE_LEAVE), 0);

    AskToLeave();
    player.Tap("SureLeave/Yes");
    ExpectTheLobby();
    EXPECT_EQ(Sent(FORCE_LEAVE), 1);
}

TEST_F(AroundAGame, LeavingUnderTheLastRoundsScoreCallsTheCeremonyOff) {
    SitDown();
    harness::PlayUntil(client, Phase::GameOver);
    AskToLeave();
    player.Tap("SureLeave/Yes");
    ExpectTheLobby();
}

TEST_F(AroundAGame, TrainingEndsInTheLobbyAndLeavesNoQuestionOpen) {
    SitDown("training");
    harness::PlayUntil(client, Phase::GameOver);
    AskToLeave();
    harness::WaitForLobby(client);
    EXPECT_EQ(OffersAskedAfterAWin(), 0);

    harness::EnterRoom(client, "training");
    EXPECT_FALSE(Player::Sees("SureLeave") || Player::Sees("WaitingForPlayers"));
}

// The ceremony.

class AGameEnds : public AroundAGame, public WithParamInterface<bool> {};

TEST_P(AGameEnds, ShowsTheServersFiguresAndFliesThemToTheBar) {
    const bool wins = GetParam();
    standin::Deal deal{.botCalls = std::deque(3, standin::Call::Pass)};
    deal.hands[wins ? 0 : 1] = "abcdefgh";  // Whoever holds every trump takes every trick.
    server.config.deals.push_back(deal);
    me.bestScore = 1;
    SitDown();
    harness::Say(client, static_cast<standin::Call>(standin::CardsOf("a").front().suit));
    const int redBefore = me.chips.red;
    const int pointsBefore = me.points;
    harness::PlayUntil(client, Phase::GameOver);
    const auto [us, them] = server.View().gameScore;
    ASSERT_EQ(us > them, wins);

    Await("Breakdown/Us");
    EXPECT_EQ(Player::TextOf("Breakdown/Us/Total"), to_string(us));
    EXPECT_EQ(Player::TextOf("Breakdown/Them/Total"), to_string(them));
    EXPECT_FALSE(Player::Sees("GameEnd"));

    Await("GameEnd/Score");
    EXPECT_FALSE(Player::Sees("Breakdown"));
    EXPECT_TRUE(Player::SeesText(wins ? "YOU WON" : "YOU LOST"));
    EXPECT_THAT(Player::Texts("GameEnd/Score"), IsSupersetOf({to_string(us), to_string(them)}));
    EXPECT_EQ(Player::Sees("GameEnd/Stars"), wins);
    EXPECT_EQ(Player::Sees("GameEnd/NewBest"), wins);
    EXPECT_EQ(Player::TextOf("RedChips"), to_string(redBefore));

    Await("GameEnd/Chips");
    EXPECT_EQ(Player::TextOf("GameEnd/Chips/Red"), to_string(me.chips.red - redBefore));
    EXPECT_EQ(Player::Sees("FlyingChips/Red"), wins);
    EXPECT_FALSE(Player::Sees("GameEnd/Share"));  // It is for Facebook's players.

    Await("GameEnd/Points");
    EXPECT_EQ(Player::TextOf("RedChips"), to_string(me.chips.red));
    EXPECT_THAT(Player::Texts("GameEnd/Points"), ElementsAre(to_string(me.points - pointsBefore)));
    EXPECT_EQ(Account::points, me.points);
    run.Wait(0.5);
    EXPECT_TRUE(Player::Find("UpperBar/Plain/Experience")
                    .CanvasBounds()
                    .Contains(Player::Find("FlyingPoints/Figure").CanvasBounds().Centre()))
        << "the experience lands on the bar";

    player.TapWhenReady("Replay/No");
    Await("NewGame");
    EXPECT_FALSE(Player::Sees("NewGame/Reason")) << "the partner is still there";
    EXPECT_FALSE(Player::Sees("RedChips"));
    player.Tap("NewGame/No");
    ExpectTheLobby();
    EXPECT_EQ(OffersAskedAfterAWin(), wins ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, AGameEnds, Bool());

TEST_F(AroundAGame, OnlyANewBestCanBeShared) {
    me.bestScore = 150;
    SitDown();
    Settings::authType = Settings::AuthorizationType::FB;
    server.config.turnTime = 1h;
    const auto winWith = [this](int score) {
        server.Push(me,
                    fmt::format(R"({{"event":6,"gameEnded":true,"roomType":"micro","winnerTeam":{},"score":[{},{}],)"
                                R"("roundScore":[1,1]}})",
                                server.View().seat % 2, score, score));
        run.Wait(9);
    };
    winWith(150);
    EXPECT_TRUE(Player::Sees("GameEnd/BestEver"));
    EXPECT_FALSE(Player::Sees("GameEnd/NewBest"));

    winWith(151);
    EXPECT_FALSE(Player::Sees("GameEnd/BestEver"));
    player.Tap("GameEnd/Share");
    EXPECT_THAT(dynamic_cast<fakes::SignInProvider&>(*run.services.signIn->facebook).shared,
                ElementsAre("NEW BEST 151"));
}

// The ways on.

TEST_F(AroundAGame, AReplayKeepsThePartner) {
    WinAtOnce();
    const standin::TableView last = server.View();
    const int partner = last.users[(last.seat + 2) % 4];
    player.TapWhenReady("Replay/Yes");
    run.Wait(0.5);
    PartnerLeaves();  // Too late to matter.
    ExpectAnUndisturbedNextGame();
    EXPECT_EQ(Sent(FORCE_LEAVE), 0);
    ASSERT_EQ(Sent(PARTNER_REPLAY), 1);
    EXPECT_THAT(server.Events(static_cast<int>(PARTNER_REPLAY))[0].json,
                HasSubstr("\"partnerId\":" + to_string(partner)));
}

TEST_F(AroundAGame, ANewGameFollowsWhenThePartnerLeavesDuringTheOffer) {
    WinAtOnce();
    Await("Replay");
    run.Wait(4);
    PartnerLeaves();
    PartnerLeaves();
    Await("NewGame");
    EXPECT_EQ(Player::TextOf("NewGame/Reason"), "YOUR PARTNER LEFT THE TABLE");
    EXPECT_EQ(Player::TextOf("NewGame/Seconds"), "9");
    EXPECT_EQ(Sent(FORCE_LEAVE), 1);

    player.Tap("NewGame/Yes");
    ExpectAnUndisturbedNextGame();
    EXPECT_EQ(server.View().roomType, "micro");
}

TEST_F(AroundAGame, APartnerWhoLeftEarlyIsMissedOnlyThatOnce) {
    WinAtOnce();
    run.Wait(3);
    PartnerLeaves();
    run.Wait(5);
    EXPECT_EQ(Sent(FORCE_LEAVE), 0);
    run.Wait(1);
    EXPECT_EQ(Sent(FORCE_LEAVE), 1);
    player.Tap("NewGame/Yes");

    harness::PlayUntil(client, Phase::Bidding);
    server.ForceGameEnd(me);
    run.Wait(9);
    EXPECT_TRUE(Player::CanTap("Replay/Yes"));
}

TEST_F(AroundAGame, UnansweredOffersLeadToTheLobby) {
    WinAtOnce();
    player.WaitFor("Replay");
    run.Wait(9.5);
    EXPECT_EQ(Sent(FORCE_LEAVE), 0);
    run.Wait(10);
    EXPECT_TRUE(Player::CanTap("NewGame/No"));
    EXPECT_FALSE(Player::Sees("NewGame/Reason"));
    ExpectTheLobby();
    EXPECT_EQ(Sent(FORCE_LEAVE), 1);
}

TEST_F(AroundAGame, AGameThatTheServerStartsEndsTheCountDown) {
    WinAtOnce();
    Await("Replay");
    server.Act(me, R"({"event":1,"tournament":false,"roomType":"micro"})");
    ExpectAnUndisturbedNextGame();
    EXPECT_EQ(Sent(FORCE_LEAVE), 0);
}

TEST_F(AroundAGame, ANewGameSeatedSoonAfterTheEndKeepsItsHud) {
    WinAtOnce();
    run.Wait(1);
    server.Act(me, R"({"event":1,"tournament":false,"roomType":"micro"})");
    harness::PlayUntil(client, Phase::Bidding);
    run.Wait(6);  // Past the moment at which the last game's HUD goes.
    EXPECT_TRUE(Player::CanTap("TableSettingsButton"));
    EXPECT_TRUE(Player::CanTap("EmojiTab"));
    EXPECT_TRUE(Player::CanTap("PhraseTab"));
    EXPECT_TRUE(Player::Sees("GameScore"));
}

TEST_F(AroundAGame, ANewGameThatCannotBePaidEndsInTheLobby) {
    WinAtOnce();
    player.TapWhenReady("Replay/No");
    Await("NewGame");
    me.chips.red = 0;
    player.Tap("NewGame/Yes");
    player.TapWhenReady("NotEnoughRed/Close");
    ExpectTheLobby();
}

TEST_F(AroundAGame, AFastGameEndsWithItsNotice) {
    me.hasFastGame = true;
    me.nextFastGameVideo = server.Now() + 2h;
    WinAtOnce("fast");
    Await("FastGameEnd");
    EXPECT_FALSE(Player::Sees("GameEnd"));
    const std::string notice = Player::TextOf("FastGameEnd/Description");
    const standin::Room& fast = server.config.rooms["fast"];
    EXPECT_THAT(notice, ContainsRegex(fmt::format("available in 01:59:.*bet {} red", fast.amount + fast.rake)));
    run.Wait(1.1);
    EXPECT_NE(Player::TextOf("FastGameEnd/Description"), notice);
    player.Tap("FastGameEnd/OK");
    harness::WaitForLobby(client);
    EXPECT_EQ(OffersAskedAfterAWin(), 1);
}

TEST_F(AroundAGame, AFriendsGameEndsWithoutAnOffer) {
    SitDown();
    server.Push(me, R"({"event":6,"gameEnded":true,"forceEnd":true,"roomType":"friends"})");
    run.Wait(8);
    EXPECT_TRUE(Player::Sees("GameEnd/Points"));
    run.Wait(1);
    EXPECT_FALSE(MenuManager::inGame);
    EXPECT_EQ(OffersAskedAfterAWin(), 1);
}

}  // namespace
}  // namespace orvenda
