// The table on its own, told things in orders and sizes that the stand-in server never uses.
#include "harness/staged_table.hpp"

#include <climits>
#include <set>

#include "engine/camera.hpp"
#include "engine/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "harness/table_steps.hpp"
#include "journeys/journey.hpp"
#include "localisation/language_manager.hpp"
#include "platform/preferences.hpp"
#include "table/bot_avatars.hpp"

namespace orvenda {
namespace {

using namespace harness::staged;
using harness::ReadTable;
using testing::ElementsAre;
using testing::IsEmpty;

// In milliseconds, so 20 s: longer than the waits that follow it in any of these tests.
constexpr float kTurn = 20'000;

// A table with four players seated and no server behind it; tests call its message handlers
// directly. Cards are named by letters, and ReadTable gives the hand and the trick back in the
// same letters.
class StagedTable : public Journey {
protected:
    StagedTable() {
        table.setUsers(Players());
        run.Wait(3);
    }

    void Hold(std::string_view hand) {
        table.CardsForPlayer({.cards = Cards(hand)});
        run.Wait(1);
    }
    // A point near the upper left corner of the card, in the card's own coordinates. Neighbours in
    // the fan leave that corner uncovered, and ToCanvas carries the card's position and tilt
    // along.
    static Vec2 IndexOf(const std::string& letter) {
        return driver::Player::Find("Cards/" + letter).ToCanvas()({-100, 140});
    }

    // Initialised before the constructor body, which already seats the players through it.
    GameManager& table = OpenTable(client);
};

TEST_F(StagedTable, OnlyAPlayableCardIsPlayedByATapOrByAFingerThatSlidesOntoIt) {
    Hold("abq");
    table.ValidCards(Cards("q"));
    player.TapAt(IndexOf("a"));
    run.Wait(1);
    EXPECT_EQ(ReadTable().hand, "abq");

    // The second argument is an offset from the start, hence the subtraction. The finger goes down
    // on a card that cannot be played and ends on one that can.
    player.DragFrom(IndexOf("a"), IndexOf("q") - IndexOf("a"));
    run.Wait(1);
    EXPECT_EQ(ReadTable().hand, "ab");
    EXPECT_EQ(ReadTable().trick, "q");
    EXPECT_EQ(ReadTable().playable, "");
}

TEST_F(StagedTable, APlayableCardRisesUnderTheMouseAndStaysUpAtTheBottomEdge) {
    // Moves the pointer without pressing and returns how far the card's inner container has risen.
    // The point is given on the canvas and converted to pixels, which is what pointer input
    // carries.
    const auto heightUnderMouse = [&](const std::string& letter, Vec2 point) {
        const Vec2 pixel = Camera::CanvasToScreen()(point);
        EventSystem::Current().Take(
            platform::PointerInput{.phase = platform::PointerInput::Phase::Move, .x = pixel.x, .y = pixel.y});
        run.Wait(0.5);
        return player.Find("Cards/" + letter + "/Container").LocalPosition().y;
    };
    Hold("abq");
    table.ValidCards(Cards("q"));
    EXPECT_EQ(heightUnderMouse("a", IndexOf("a")), 0);
    // Close to the bottom edge a card raised by 50 could slip from under the pointer; it must
    // still be up after half a second. At -150 the pointer is above the card, which comes down
    // again.
    EXPECT_EQ(heightUnderMouse("q", {IndexOf("q").x, -535}), 50);
    EXPECT_EQ(heightUnderMouse("q", {IndexOf("q").x, -150}), 0);
}

TEST_F(StagedTable, TheFanFollowsTheBottomEdgeWhenTheWindowChanges) {
    Hold("abq");
    run.services.window->Resize({1024, 768});
    run.Wait(1);
    EXPECT_EQ(ReadTable().hand, "abq");
}

TEST_F(StagedTable, ABotTakesOverTheSeatOfSomebodyWhoLeaves) {
    EXPECT_EQ(player.TextOf("RightSeat/Name"), "Desislava");
    table.ForceLeave(kRight);
    const std::string bot = player.TextOf("RightSeat/Name");
    // A repeated message must not draw another bot for the same seat, and one about the player
    // must leave the player's own seat alone.
    table.ForceLeave(kRight);
    table.ForceLeave(kMe);
    run.Wait(1);

    EXPECT_NE(bot, "Desislava");
    EXPECT_EQ(player.TextOf("RightSeat/Name"), bot);
    EXPECT_TRUE(player.Sees("RightSeat/Bot/Picture"));
    EXPECT_EQ(player.Find("RightSeat/BotSign").turn, 0);
    EXPECT_EQ(player.TextOf("BottomSeat/Name"), "Alex");
}

TEST_F(StagedTable, ABiddingQuickerThanTheDealLeavesTheLeaderAWholePlayableHand) {
    table.CardsForPlayer({.cards = Cards("abcqr"), .animate = true, .isBazar = true});
    // Too short for the deal to finish, so what follows arrives while cards are still on their
    // way.
    run.Wait(2);
    table.LongTimer({kMe, 0}, 1000);
    table.FirstPlay({.userId = kMe, .cardType = 2});
    // The indices are places in the finished hand: in abcdqrsF, d is at 3, s at 6 and F at 7.
    table.CardsForPlayer({.cards = Cards("dsF"), .lastIndices = {3, 6, 7}, .animate = true, .isBazar = true});
    table.ValidCards(Cards("a"));
    table.AnnouncementOffer(Cards("qrs"));
    run.Wait(2.4);
    player.Tap("Cards/F");  // Still face down, so it stays in the hand.
    run.Wait(5.1);

    const harness::TableOnScreen seen = ReadTable();
    EXPECT_EQ(seen.hand, "abcdqrsF");
    // The leader may play anything, although ValidCards named only one card while the deal was
    // running.
    EXPECT_EQ(seen.playable, seen.hand);
    EXPECT_EQ(seen.trumps, "qrs");
    EXPECT_EQ(seen.backs, 0);
    // The timer of 1 s is stretched by 7 s to 8 s. After 2.4 and 5.1 s it still runs; one second
    // later it is gone.
    EXPECT_EQ(seen.turn, "Bottom") << "the deal adds seven seconds";
    EXPECT_GT(IndexOf("q").y, IndexOf("d").y + 50) << "the offered cards are raised";
    run.Wait(1);
    EXPECT_EQ(ReadTable().turn, "");
}

TEST_F(StagedTable, TheBiddingBlocksWhatCanNoLongerBeSaid) {
    // Draws one frame so that the buttons follow the last message, then lists those that can be
    // tapped in this fixed order.
    const auto offered = [&] {
        run.Frame();
        std::vector<std::string> names;
        for (const char* name :
             {"Hearts", "Diamonds", "Spades", "Clubs", "NoTrumps", "AllTrumps", "Pass", "Contra", "Recontra"}) {
            if (player.CanTap(std::string{"Bidding/"} + name)) names.emplace_back(name);
        }
        return names;
    };
    // Types 0 to 3 are the suits, 4 is no trumps and 5 all trumps. A bid of 3 therefore closes the
    // four suits, and since it came from an opponent it may be doubled.
    table.Talked({.userId = kLeft, .cardType = 3, .nextUsers = {kMe, 0}, .timeout = kTurn});
    EXPECT_THAT(offered(), ElementsAre("NoTrumps", "AllTrumps", "Pass", "Contra"));

    table.Talked({.userId = kMe, .cardType = 4, .nextUsers = {kRight, 0}, .timeout = kTurn});
    EXPECT_THAT(offered(), IsEmpty());

    // After a contra both players of the other side may answer at once, so two seats have the turn
    // and only Recontra is open.
    table.Talked({.userId = kLeft, .isContra = true, .nextUsers = {kPartner, kMe}, .timeout = kTurn});
    EXPECT_THAT(offered(), ElementsAre("Recontra"));
    EXPECT_EQ(ReadTable().turn, "BottomTop");

    table.FirstPlay({.userId = kMe, .cardType = 4, .contraUser = kLeft});
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(StagedTable, AContractWithoutASuitHasItsTwoWordsOnTwoLinesInBothLanguages) {
    table.Talked({.userId = kLeft, .cardType = 3, .nextUsers = {kMe, 0}, .timeout = kTurn});
    run.Frame();
    const auto lines = [&](const char* contract) {
        const Text& label = *player.Find(std::string{"Bidding/"} + contract + "/Label").Get<Text>();
        // The label must keep its styled size, so the words fit by breaking the line and not by
        // shrinking.
        EXPECT_EQ(label.FittedSize(), label.style.size) << contract;
        return label.Lines();
    };
    EXPECT_THAT(lines("NoTrumps"), ElementsAre("NO", "TRUMPS"));
    EXPECT_THAT(lines("AllTrumps"), ElementsAre("ALL", "TRUMPS"));
    EXPECT_THAT(lines("Diamonds"), ElementsAre("DIAMONDS"));
    LanguageManager::SetLanguage(Language::Bulgarian);
    run.Frame();
    EXPECT_THAT(lines("NoTrumps"), ElementsAre("БЕЗ", "КОЗ"));
    EXPECT_THAT(lines("AllTrumps"), ElementsAre("ВСИЧКО", "КОЗ"));
}

TEST_F(StagedTable, TheLastTrickIsShownBySeatWithItsWinnerMarked) {
    // The first card belongs to seat 3 and the rest follow round the table: a to seat 3, b to 0, c
    // to 1 and d to 2, which is what the string "bcda" spells by seat.
    table.LastHandCards({.cards = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, .winnerUser = kPartner, .startFrom = 3});
    run.Wait(1.5);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string place = "LastTrick/Place" + std::to_string(seat);
        // Several nodes share this path. The one whose parent lies nearest to height 0 is the one
        // in view.
        const Node& shown = *std::ranges::min(
            player.FindAll(place), {}, [](const Node* node) { return std::abs(node->Parent()->LocalPosition().y); });
        const std::string letter{"bcda"[seat]};
        EXPECT_EQ(shown.Find("Card")->Get<Image>()->sprite,
                  player.Find("Cards/" + letter + "/Face").Get<Image>()->sprite);
        EXPECT_EQ(player.Sees(*shown.Find("Winner")), seat == 2);
    }
}

TEST_F(StagedTable, ABlotWordIsStackedOnAnOpenCloudWhichThenCloses) {
    for (const int speaker : {kPartner, kLeft}) table.AnnouncementPublish(speaker, {"tierce"});
    run.Wait(1);
    // The word belot goes below the open announcement and blot above it. Once that cloud has
    // closed, reblot stands alone.
    table.AnnouncementPublish(kPartner, {"belot"});
    table.AnnouncementPublish(kLeft, {"blot"});
    run.Wait(1);
    EXPECT_EQ(player.TextOf("TopSeat/Cloud"), "Tierce\nbelot");
    EXPECT_EQ(player.TextOf("LeftSeat/Cloud"), "Blot\nTierce");
    run.Wait(1.2);
    EXPECT_FALSE(player.Sees("Cloud"));

    table.AnnouncementPublish(kLeft, {"reblot"});
    run.Wait(1);
    EXPECT_EQ(player.TextOf("LeftSeat/Cloud"), "Reblot");

    // A call of the bidding that is still swinging out takes nothing below it.
    table.Talked({.userId = kPartner, .pass = true, .nextUsers = {kLeft, 0}, .timeout = kTurn});
    run.Wait(1);
    table.FirstPlay({.userId = kLeft, .cardType = 2});
    run.Wait(0.5);
    table.AnnouncementPublish(kPartner, {"blot"});
    run.Wait(1);
    EXPECT_EQ(player.TextOf("TopSeat/Cloud"), "Blot");
}

TEST_F(StagedTable, WhatCannotBeShownIsSkipped) {
    constexpr int kStranger = 99;
    // Neither index is a place in the hand, and the next deal brings a card with no index at all.
    // The hand must still end as the first three cards.
    table.CardsForPlayer({.cards = Cards("abc"), .lastIndices = {-4, INT_MAX}, .animate = true, .isBazar = true});
    table.CardsForPlayer({.cards = Cards("q"), .animate = true, .isBazar = true});
    // Type 6 is one past the highest contract used here. Together with unknown users and a
    // negative time, it must leave no contract on the table.
    table.Talked({.userId = kLeft, .cardType = 6, .nextUsers = {kStranger, -1}, .timeout = -5});
    table.FirstPlay({.userId = kLeft, .cardType = INT_MIN, .contraUser = kStranger});
    table.CardPlayed(Cards("x")[0], kRight, 0);
    table.CardPlayed(Cards("y")[0], kStranger, 0);
    table.LastHandCards({.winnerUser = kStranger, .startFrom = INT_MAX});
    table.setLastSessionInfo({.currentHand = Cards("ij"), .handStartFrom = -7});
    table.AnnouncementPublish(kLeft, {});
    table.AnnouncementOffer(Cards("F"));
    table.UpdateRoundScore({INT_MAX, INT_MIN});
    // An ordinary score after the extreme one shows that the counter still settles on the right
    // figure.
    table.UpdateRoundScore({7, 0});
    run.Wait(6);

    EXPECT_EQ(ReadTable().hand, "abc");
    EXPECT_EQ(ReadTable().trick, "");
    EXPECT_THAT(ReadTable().roundPoints, ElementsAre(7, 0));
    EXPECT_FALSE(player.Sees("Contract"));

    // Seats are arranged around the player, who is missing from this list, so the trick that
    // follows has nowhere to lie.
    table.setUsers({.users = {5, 6, 7, 8}});
    table.setLastSessionInfo({.currentHand = Cards("ij")});
    table.UpdateRoundScore({1, 2});
    run.Wait(1);
    EXPECT_EQ(ReadTable().trick, "") << "without the player nobody is seated";
}

TEST_F(StagedTable, ADealWithAnUnreadableCardShowsTheCardsThatCame) {
    table.CardsForPlayer({.cards = Cards("abcq"), .unreadable = 1, .animate = true, .isBazar = true});
    run.Wait(8);
    EXPECT_EQ(ReadTable().hand, "abcq");

    table.LongTimer({kMe, 0}, 1000);
    table.FirstPlay({.userId = kMe, .cardType = 2});
    // F is sent to place 5 of a full hand, but with only four cards before it, it ends up at index
    // 4.
    table.CardsForPlayer({.cards = Cards("F"), .lastIndices = {5}, .unreadable = 2, .animate = true, .isBazar = true});
    run.Wait(8);
    EXPECT_EQ(ReadTable().hand, "abcqF");
}

TEST_F(StagedTable, SettingTheTableAgainLeavesNothingOfTheOldGame) {
    // The following calls put something in each part of the table: a hand, bids, a contract, a
    // trick, a declaration, raised cards and a score. Only half a second passes, so much of it is
    // still moving when the table is set again.
    table.CardsForPlayer({.cards = Cards("abcqr"), .animate = true, .isBazar = true});
    table.Next({.userId = kMe, .timeout = kTurn, .isBazar = true});
    table.Talked({.userId = kLeft, .cardType = 5, .nextUsers = {kMe, 0}, .timeout = kTurn});
    table.setLastSessionBazarInfo({.userId = kLeft, .cardType = 0, .contraUser = kMe, .recontraUser = kRight},
                                  kBazarOver);
    table.CardPlayed(Cards("x")[0], kRight, 0);
    table.LastHandCards({.winnerUser = kRight});
    table.AnnouncementShow(kLeft, 1, Cards("ijk"));
    table.AnnouncementOffer(Cards("abc"));
    table.UpdateRoundScore({150, 12});
    run.Wait(0.5);

    table.StartWaiting("micro", false, true);
    table.setUsers(Players());
    table.CardsForPlayer({.cards = Cards("ax")});
    run.Wait(0.7);
    for (const char* gone : {"Signs", "FirstBidder", "Bidding", "Declared", "LeftSeat/Bid"}) {
        EXPECT_FALSE(player.Sees(gone)) << gone;
    }
    // Waits past the old deal and its timers, so a late card or turn from them would show in the
    // checks below.
    run.Wait(6);
    const harness::TableOnScreen seen = ReadTable();
    EXPECT_EQ(seen.hand, "ax");
    EXPECT_EQ(seen.trick + seen.trumps + seen.turn, "");
    EXPECT_EQ(seen.backs, 0);
    EXPECT_THAT(seen.roundPoints, ElementsAre(0, 0));

    table.Next({.userId = kMe, .timeout = kTurn, .isBazar = true});
    run.Frame();
    // The old bid of type 5 would have closed hearts, so an open button means that the bidding has
    // started afresh.
    EXPECT_TRUE(player.CanTap("TalkMenu/Hearts"));
}

TEST_F(StagedTable, BotsLookDifferentWhileTheyCanAndTheSameAfterResuming) {
    constexpr size_t kLooks = 14;
    BotAvatars::ResetAvatars();
    std::set<std::string> names;
    // With false a new look is drawn. Fourteen draws must give fourteen names, and the next one
    // has to reuse a look.
    for (size_t i = 0; i < kLooks; ++i) names.insert(BotAvatars::GetAvatar(0, false).name);
    EXPECT_EQ(names.size(), kLooks);

    const std::string reused = BotAvatars::GetAvatar(0, false).name;
    // With true the look stored for the seat is returned instead of a new one.
    EXPECT_EQ(BotAvatars::GetAvatar(0, true).name, reused);

    platform::Preferences& stored = *run.services.preferences;
    // Below the range, one past its end and far beyond it.
    for (const int damaged : {-1, 14, 5000}) {
        stored.SetInt("avatar0", damaged);
        EXPECT_THAT(names, testing::Contains(BotAvatars::GetAvatar(0, true).name));
        // The stored value must be repaired as well. Cast to an unsigned type, a negative number
        // becomes huge, so one comparison covers both ends.
        EXPECT_LT(static_cast<size_t>(stored.GetInt("avatar0")), kLooks);
    }
}

TEST_F(StagedTable, TheAvatarMenuAndTheSettingsOpenAndClose) {
    // The same control opens the menu on the first pass and closes it on the second. The player's
    // name is hidden while the menu is open.
    for (const bool open : {true, false}) {
        player.Tap("BottomSeat/Avatar");
        run.Wait(0.7);
        EXPECT_EQ(player.CanTap("AvatarMenu/Emojis"), open);
        EXPECT_EQ(player.Sees("BottomSeat/Name"), !open);
    }
    for (const bool open : {true, false}) {
        player.Tap("TableSettingsButton");
        run.Wait(0.7);
        EXPECT_EQ(player.CanTap("TableSettings/Leave"), open);
    }
}

class TableInAWindow : public Journey, public testing::WithParamInterface<platform::PixelSize> {
protected:
    // The window size goes to the base class, so it is in force before the test opens its table.
    TableInAWindow() : Journey({.size = GetParam()}) {}
};

TEST_P(TableInAWindow, NothingCoversTheCornersOfAFullFan) {
    GameManager& table = OpenTable(client);
    table.setUsers(Players());
    table.CardsForPlayer({.cards = Cards("abcdqrsF")});
    run.Wait(2);
    const auto expectClearFan = [&] {
        run.Wait(1);
        float middle = 0;
        for (const char letter : std::string_view{"abcdqrsF"}) {
            const Node& card = player.Find(std::string{"Cards/"} + letter);
            middle += card.CanvasBounds().Centre().x;
            // Three points along the upper left of the card, in its own coordinates. The topmost
            // node at each must belong to the card, or something else would take the tap.
            for (const Vec2 corner : {Vec2{-125, 185}, Vec2{-60, 185}, Vec2{-100, 50}}) {
                const Node* top = EventSystem::Current().NodeAt(card.ToCanvas()(corner));
                EXPECT_TRUE(top && top->IsWithin(card)) << letter << " is under " << (top ? top->Path() : "nothing");
            }
        }
        // The mean of the eight card centres must lie within 10 units of the middle, so the fan
        // may not escape the corners by moving aside.
        EXPECT_NEAR(middle / 8, 0, 10);
    };

    table.Next({.userId = kMe, .timeout = kTurn, .isBazar = true});
    player.Tap("BottomSeat/Avatar");
    expectClearFan();

    table.FirstPlay({.userId = kMe});
    // Five cards are raised and three are not, so neighbours at different heights are checked for
    // covering one another.
    table.AnnouncementOffer(Cards("abcdq"));
    expectClearFan();
}

// Screen shapes of 4:3, 16:9 and 21:9, from narrow to wide.
INSTANTIATE_TEST_SUITE_P(Shapes, TableInAWindow,
                         testing::Values(platform::PixelSize{1024, 768}, platform::PixelSize{1920, 1080},
                                         platform::PixelSize{2520, 1080}));

}  // namespace
}  // namespace orvenda
