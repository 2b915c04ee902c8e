// Games against the stand-in server, played by real taps.
#include "foundation/scene_flow/scene_names.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "journeys/following.hpp"
#include "journeys/journey.hpp"
#include "standin/events.hpp"
#include "standin/rules/round.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using harness::ReadTable;
using harness::TableOnScreen;
using standin::Call;
using standin::Phase;
using standin::TableView;
using testing::ElementsAre;
using testing::IsEmpty;

// Deals and other server settings have to be in place before SitDown, which starts the game. After
// that the tests wait on the server's view, give the client a moment to catch up, and only then
// read the screen.
class AtTheTable : public Journey {
protected:
    using Journey::Journey;

    void SitDown(std::string_view room = "micro") {
        server.MakeMe(standin::Profile::Regular);
        harness::SignIn(client);
        harness::EnterRoom(client, room);
    }

    /// Without taking the player's turns.
    void WaitFor(const std::function<bool(const TableView&)>& holds) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(run.WaitUntil([&] { return holds(server.View()); }, 120));
    }
    void WaitForMyTurn() {
        WaitFor([](const TableView& view) { return view.isMyTurn; });
        // The server's view changes first; the client needs this moment to hear of the turn and
        // show it.
        run.Wait(0.2);
    }

    /// The player holds the contract in hearts with "abcdeqrF", and leads.
    void BidHearts() {
        server.config.deals.push_back({.hands = {"abcdeqrF"}, .botCalls = {Call::Pass, Call::Pass, Call::Pass}});
        SitDown();
        harness::Say(client, Call::Hearts);
        // Legal cards appear once the bidding is over and the player is to lead. The wait after it
        // lets the screen settle.
        WaitFor([](const TableView& view) { return !view.legal.empty(); });
        run.Wait(0.6);
    }

    // No frame runs between the two readings, so both belong to the same moment. Call it once the
    // client has had time to catch up, since a message still on its way would look like a
    // difference.
    void ExpectTheServersTable() {
        const TableView view = server.View();
        const TableOnScreen seen = ReadTable();
        EXPECT_EQ(seen.hand, view.hand);
        EXPECT_EQ(seen.trick, view.trick);
        EXPECT_EQ(seen.roundPoints, view.roundPoints);
        EXPECT_EQ(seen.gameScore, view.gameScore);
        EXPECT_EQ(seen.playable, view.legal);
    }

    // Needs at least one such event. The text is compared as it was sent, so the order of the
    // fields counts as well.
    std::string LastSent(standin::Event event) const { return server.Events(event).back().json; }
};

class WholeGame : public AtTheTable, public testing::WithParamInterface<int> {
protected:
    // The seed goes to the fixture's base, before the test body runs. Parameters 0 to 7 give the
    // seeds 11 to 18.
    WholeGame() : AtTheTable({.seed = static_cast<std::uint32_t>(11 + GetParam())}) {}
};

TEST_P(WholeGame, TheScreenFollowsTheServerFromTheDealToTheEnd) {
    // Each seat comes up with two different seeds: with four seats, parameters 2 and 6 both sit at
    // seat 2, with seeds 13 and 17.
    server.config.seat = GetParam() % standin::kSeats;
    SitDown();

    const int trickChanges = PlayAndFollowToTheEnd(client);
    run.Wait(0.2);

    const TableView end = server.View();
    EXPECT_EQ(end.seat, GetParam() % standin::kSeats);
    EXPECT_GT(trickChanges, 32);
    EXPECT_THAT(player.Texts("GameScore"),
                ElementsAre("US", std::to_string(end.gameScore[0]), testing::StartsWith("/"), "THEM",
                            std::to_string(end.gameScore[1]), testing::StartsWith("/")));
    // The player sends one card for each trick of a round, so the total is a multiple of the
    // tricks. A card the server played after a timeout is not among these events and would leave a
    // remainder.
    EXPECT_EQ(server.Events(standin::kPlay).size() % standin::kTricks, 0U) << "no turn timed out";
}

INSTANTIATE_TEST_SUITE_P(SeatsAndSeeds, WholeGame, testing::Range(0, 8));

TEST_F(AtTheTable, ATappedCardMovesAndIsSentInTheFrameOfTheTap) {
    BidHearts();
    player.Tap("Declaration/Cancel");
    run.Wait(1);
    EXPECT_FALSE(player.Sees("Declaration"));
    EXPECT_THAT(LastSent(standin::kAnnouncement), testing::StartsWith(R"({"cancel":true,"roomId":")"));

    const Node& card = player.Find("Cards/F");
    // The node is held by reference and moves, so its position has to be copied before the touch.
    const Vec2 before = card.LocalPosition();
    // The finger goes down and is not lifted: the card has to react to the press itself, within a
    // single frame.
    player.Touch(platform::PointerInput::Phase::Down, player.PointOn(card).value());
    run.Frame();
    EXPECT_NE(card.LocalPosition(), before);
    // Hands over what has been sent without letting any time pass, so a card sent in a later frame
    // would be missing here.
    link.Step(0);
    ASSERT_EQ(server.Events(standin::kPlay).size(), 1U);
    EXPECT_THAT(LastSent(standin::kPlay),
                testing::MatchesRegex(R"(\{"card":"F","roomId":"[^"]+","state":[0-9]+,"event":8\})"));
}

TEST_F(AtTheTable, TheServerCorrectsTheCardShown) {
    BidHearts();
    // Set after the bidding, so that it slows down nothing but the card. The client shows its own
    // choice at once, and the correction must arrive between 0.5 and 1.2 seconds after the tap.
    link.delay = 300ms;
    server.faults.correctNextCard = true;
    harness::PlayCard(client, 'c');
    run.Wait(0.5);
    EXPECT_EQ(ReadTable().trick, "c");

    run.Wait(0.7);
    // The bots may have added their cards by now, so just the first one is fixed.
    EXPECT_THAT(ReadTable().trick, testing::StartsWith("a"));
    EXPECT_THAT(ReadTable().trick, testing::Not(testing::HasSubstr("c")));
    EXPECT_EQ(ReadTable().hand, server.View().hand);
}

TEST_F(AtTheTable, TheServerBidsAndPlaysForAPlayerWhoseTimeIsUp) {
    server.config.deals.push_back({.hands = {"abcdeqrF"}, .botCalls = {Call::Clubs, Call::Pass, Call::Pass}});
    SitDown();
    WaitForMyTurn();
    EXPECT_TRUE(player.CanTap("TalkMenu/Pass"));
    EXPECT_EQ(ReadTable().turn, "Bottom");
    // Nobody answers for the player, so this wait ends when the server has bid in the player's
    // place.
    WaitFor([](const TableView& view) { return !view.isMyTurn; });
    run.Wait(0.2);
    EXPECT_FALSE(player.Sees("TalkMenu"));

    // The player leads, so the single card in the trick is the one the server chose. The client
    // must have sent none itself.
    WaitFor([](const TableView& view) { return view.trick.size() == 1; });
    run.Wait(0.5);
    ExpectTheServersTable();
    EXPECT_EQ(ReadTable().turn, "Right");
    EXPECT_FALSE(player.Sees("Declaration"));
    EXPECT_THAT(server.Events(standin::kPlay), IsEmpty());
}

TEST_F(AtTheTable, ThePlayerDoublesOutOfTurnAndIsRedoubled) {
    // Seat 1, to the player's right, bids first. It holds the contract, answers with Recontra, and
    // is also the first to play.
    server.config.deals.push_back({.firstBidder = 1, .botCalls = {Call::Spades, Call::Recontra}});
    SitDown();
    harness::Say(client, Call::Contra);
    WaitFor([](const TableView& view) { return view.phase == Phase::Playing; });
    run.Wait(2);

    // Contra and Recontra double the stake one after the other: 2 times 2 is 4.
    EXPECT_EQ(server.View().bidding.Multiplier(), 4);
    EXPECT_TRUE(player.Sees("BottomSeat/ContraSign"));
    EXPECT_TRUE(player.Sees("RightSeat/RecontraSign"));
    EXPECT_TRUE(player.Sees("RightSeat/Contract/Crown"));
    EXPECT_FALSE(player.Sees("Bidding"));
    EXPECT_EQ(ReadTable().turn, "Right");
}

TEST_F(AtTheTable, ContraIsOfferedOnlyWhileTheTeamMaySayIt) {
    // The calls are taken in turn, with the player's own in between: right says Spades, the
    // partner Contra, left Clubs. After the player's Pass come right's Pass, the partner's Contra
    // on clubs and left's Pass.
    server.config.deals.push_back(
        {.firstBidder = 1,
         .botCalls = {Call::Spades, Call::Contra, Call::Clubs, Call::Pass, Call::Contra, Call::Pass}});
    SitDown();
    WaitForMyTurn();
    EXPECT_TRUE(player.CanTap("Doubles/Contra")) << "a higher bid lifts the partner's Contra";
    harness::Say(client, Call::Pass);
    // Without this the next wait would end at once, on the turn that has just been used.
    WaitFor([](const TableView& view) { return !view.isMyTurn; });
    WaitForMyTurn();
    EXPECT_TRUE(player.CanTap("TalkMenu/Pass"));
    EXPECT_FALSE(player.CanTap("Doubles/Contra")) << "the partner has doubled";
}

TEST_F(AtTheTable, ThePlayersOwnPassPutsTheDoublesAwayUntilTheNextCall) {
    // Left opens with Spades, the player passes, right passes, and the partner bids Clubs.
    server.config.deals.push_back(
        {.firstBidder = 3, .botCalls = {Call::Spades, Call::Pass, Call::Clubs, Call::Pass, Call::Pass, Call::Pass}});
    SitDown();
    WaitForMyTurn();
    EXPECT_TRUE(player.CanTap("Doubles/Contra"));
    harness::Say(client, Call::Pass);
    const auto partnersTurn = [](const TableView& view) { return view.turn == view.users[(view.seat + 2) % 4]; };
    // Looks at each frame up to the partner's turn, because a doubles menu that flashed up for a
    // moment would escape a single check at the end.
    while (!partnersTurn(server.View())) {
        ASSERT_FALSE(player.Sees("Doubles")) << "after the Pass on spades";
        run.Frame();
    }
    run.Wait(0.2);
    // Makes sure that the partner has not called during the short wait, or the next checks would
    // be about another contract.
    ASSERT_TRUE(partnersTurn(server.View()));
    EXPECT_TRUE(player.CanTap("Doubles/Contra")) << "spades may still be doubled out of turn";
    EXPECT_FALSE(player.CanTap("Doubles/Recontra"));
    WaitFor([](const TableView& view) { return view.bidding.contract == static_cast<int>(Call::Clubs); });
    run.Wait(0.2);
    EXPECT_FALSE(player.CanTap("Doubles/Contra")) << "the partner's clubs";
}

TEST_F(AtTheTable, ThePlayerRedoublesAndDeclares) {
    // Contra comes from the right-hand bot and the other two pass, which brings the call back to
    // the player for the Recontra.
    server.config.deals.push_back({.hands = {"abcdeqrF"}, .botCalls = {Call::Contra, Call::Pass, Call::Pass}});
    SitDown();
    harness::Say(client, Call::Hearts);
    harness::Say(client, Call::Recontra);
    player.TapWhenReady("Declaration/Announce");
    run.Wait(1);

    EXPECT_EQ(server.View().bidding.Multiplier(), 4);
    EXPECT_EQ(ReadTable().trumps, "abcde");
    EXPECT_EQ(player.TextOf("BottomSeat/Cloud"), "100");
    EXPECT_TRUE(player.Sees("RightSeat/ContraSign"));
    // This deal puts the contract's marker, the Recontra sign and the cloud of the declaration at
    // the player's seat together, so it shows whether they cover one another.
    const Rect marker = player.Find("BottomSeat/Contract/Pill").CanvasBounds();
    for (const char* neighbour : {"BottomSeat/RecontraSign", "BottomSeat/Cloud/Body"}) {
        EXPECT_FALSE(player.Find(neighbour).CanvasBounds().Overlaps(marker)) << neighbour;
    }
}

TEST_F(AtTheTable, AKilledClientComesBackIntoTheBidding) {
    server.config.deals.push_back({.firstBidder = 2, .botCalls = {Call::Pass, Call::Diamonds}});
    SitDown("training");
    WaitForMyTurn();
    // The names are copied before the relaunch, to prove that the client comes back to the same
    // bots and not to a new table.
    const std::vector<std::string> bots{player.TextOf("LeftSeat/Name"), player.TextOf("TopSeat/Name")};

    client.LaunchInto(scene::kMain);
    ASSERT_TRUE(run.WaitUntil([&] { return player.CanTap("TalkMenu/Spades"); }));
    run.Wait(1);
    ExpectTheServersTable();
    EXPECT_EQ(ReadTable().backs, 12);
    // Left has already bid diamonds, and the menu has to know that from the restored state alone.
    EXPECT_FALSE(player.CanTap("TalkMenu/Diamonds"));
    EXPECT_THAT(bots, ElementsAre(player.TextOf("LeftSeat/Name"), player.TextOf("TopSeat/Name")));

    harness::Say(client, Call::AllTrumps);
    WaitFor([](const TableView& view) { return view.phase == Phase::Playing; });
    run.Wait(4.3);
    EXPECT_EQ(ReadTable().hand, server.View().hand);
    EXPECT_EQ(ReadTable().backs, 0);
}

TEST_F(AtTheTable, AClientThatIsCutOffOrKilledComesBackIntoTheTrick) {
    // A turn must outlast the 20 seconds given to each return, or the server would play for the
    // player meanwhile.
    server.config.turnTime = 60s;
    BidHearts();
    const std::function<void()> interruptions[] = {[&] { link.DropSockets(); },
                                                   [&] { client.LaunchInto(scene::kMain); }};
    for (const auto& interrupt : interruptions) {
        // Read afresh for each interruption, so that the second one falls into a later trick than
        // the first.
        const int tricks = server.View().tricksPlayed;
        // Stops with a trick begun and the player to move, so the client has both the cards on the
        // table and the open turn to restore.
        harness::PlayUntil(client, [tricks](const TableView& view) {
            return view.tricksPlayed > tricks && view.isMyTurn && !view.trick.empty();
        });
        interrupt();
        run.Wait(20);
        ExpectTheServersTable();
        EXPECT_EQ(ReadTable().turn, "Bottom");
        EXPECT_TRUE(player.Sees("BottomSeat/Contract"));
    }
    // The count is taken just before the card, so the check shows that one tap sends exactly one
    // card after all the interruptions.
    const size_t played = server.Events(standin::kPlay).size();
    harness::PlayCard(client, server.View().legal.front());
    run.Wait(0.1);
    EXPECT_EQ(server.Events(standin::kPlay).size(), played + 1);
    EXPECT_FALSE(server.View().isMyTurn) << "the server took the card";
}

TEST_F(AtTheTable, AServerRestartedInTheMiddleOfAGameHasThePlayerSignedInAgainInTheLobby) {
    SitDown();
    WaitForMyTurn();
    server.Restart();
    ASSERT_TRUE(run.WaitUntil([&] { return server.IsOnline(server.Me()); }, 30));
    harness::WaitForLobby(client);
    EXPECT_FALSE(player.Sees("LostConnection"));
    EXPECT_FALSE(player.Sees("BottomSeat"));
    EXPECT_EQ(server.Requests("auth/guest").size(), 1U);
    harness::EnterRoom(client, "micro");
    WaitForMyTurn();
}

TEST_F(AtTheTable, AServerThatForgotOnlyTheSessionHasThePlayerSignedInAgainAtTheSameTable) {
    SitDown();
    WaitForMyTurn();
    server.ForgetTokens();
    ASSERT_TRUE(run.WaitUntil([&] { return server.IsOnline(server.Me()); }, 30));
    run.Wait(5);
    // One request is the sign-in of SitDown, the other the one that restored the session.
    EXPECT_EQ(server.Requests("auth/guest").size(), 2U);
    EXPECT_TRUE(player.Sees("BottomSeat"));
    // The lobby's bar must be absent: the player stays at the table and is not led through the
    // lobby.
    EXPECT_FALSE(player.Sees("UpperBar"));
    EXPECT_FALSE(player.Sees("LostConnection"));
    WaitForMyTurn();
}

TEST_F(AtTheTable, AServerInTroubleForAWhileHasTheSessionRestoredAtTheSameTable) {
    SitDown();
    WaitForMyTurn();
    // Without a number of times the fault holds until it is cleared below. It has to be set before
    // the tokens go, since the client signs in again as soon as it notices.
    server.faults.replies["auth/guest"] = {.status = 503};
    server.ForgetTokens();
    run.Wait(10);
    EXPECT_GE(server.Requests("auth/guest").size(), 4U) << "the first sign-in and three more attempts";
    server.faults.replies.clear();
    ASSERT_TRUE(run.WaitUntil([&] { return server.IsOnline(server.Me()); }, 30));
    run.Wait(5);
    EXPECT_TRUE(player.Sees("BottomSeat"));
    EXPECT_FALSE(player.Sees("Login/PlayAsGuest"));
    WaitForMyTurn();
}

TEST_F(AtTheTable, ASessionThatCannotBeRestoredEndsOnTheLoginScreen) {
    SitDown();
    WaitForMyTurn();
    // A 503 is tried again, as the test before shows, but a 403 is a refusal, and the client must
    // give up and show the login screen.
    server.faults.replies["auth/guest"] = {.status = 403};
    server.Restart();
    player.WaitFor("Login/PlayAsGuest");
    // Long enough to show that no late attempt or connection notice takes the login screen away
    // again.
    run.Wait(20);
    EXPECT_TRUE(player.CanTap("Login/PlayAsGuest"));
    EXPECT_FALSE(player.Sees("LostConnection"));

    // Once the server accepts sign-ins again, the same button must lead back into the lobby
    // without a relaunch.
    server.faults.replies.clear();
    player.Tap("Login/PlayAsGuest");
    harness::WaitForLobby(client);
    EXPECT_TRUE(server.IsOnline(server.Me()));
}

}  // namespace
}  // namespace orvenda
