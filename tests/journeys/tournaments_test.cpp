#include <fmt/core.h>

#include "engine/assets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "harness/tournament_steps.hpp"
#include "journeys/journey.hpp"
#include "localisation/language_manager.hpp"
#include "standin/events.hpp"
#include "tournaments/reward_groups.hpp"
#include "tournaments/scroller_tour.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;
using driver::Player;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The server's list. The player has joined the first.
constexpr int kWeekly = 0, kMasters = 1, kHoliday = 3;

class Tournaments : public Journey {
protected:
    // A reference to the server's own record: writing to `me.tournaments`, `me.level` or
    // `me.chips` changes what the server knows, not a copy held by the test.
    standin::Player& me = server.MakeMe(standin::Profile::Regular);

    // The canned body stays in `server.faults.replies` until it is replaced or the map is cleared,
    // so it also meets later requests to the same endpoint.
    void Answer(const std::string& endpoint, std::string body) {
        server.faults.replies["tournament/" + endpoint] = {.status = 200, .body = std::move(body)};
    }

    // The event carries no list, only its number; the half second is there for the client to
    // react. Tests that count time must add it to their own waits.
    void RefreshList() {
        server.Push(me, fmt::format(R"({{"event":{}}})", static_cast<int>(standin::kTournamentList)));
        run.Wait(0.5);
    }

    // The 0.4 seconds let a screen change finish, yet are shorter than the delays set in
    // `link.replyDelays`, so a reply held back for a second is still outstanding afterwards.
    void TapAndSettle(std::string_view path) {
        player.Tap(path);
        run.Wait(0.4);
    }

    // Indices start at 0 while the slots are labelled from 1: `Slot(3)` is the fourth game. The
    // game list must be open for the path to be found.
    static Node& Slot(int index) { return Player::Find("Slots/Content").Child(index); }
    // Signed distance on the canvas between the middle of a slot and the middle of the strip; 0
    // means centred.
    static float OffCentre(const Node& slot) {
        return slot.CanvasBounds().Centre().x - Player::Find("Slots/Strip").CanvasBounds().Centre().x;
    }
    static std::string CardName(int index) {
        return Player::Texts(*harness::TournamentCard(index).Find("Face/Name")).at(0);
    }
    // Relies on the timer being the last text of the card. Once a tournament is over this text is
    // expected to be empty, not zeros.
    static std::string CardTimer(int index) { return Player::Texts(harness::TournamentCard(index)).back(); }
    static bool CanTapCard(int index) { return harness::TournamentCard(index).Get<Button>()->IsInteractable(); }
    /// The row that is marked as the player's own.
    static Node& OwnRow() { return *Player::Find("Leaderboard/Own").Parent(); }
};

// Equal rewards are joined only when they are adjacent: 500, 200, 500 stays three groups, while
// 1000, 500, 500, 200 becomes places 1, 2-3 and 4.
TEST(RewardGroups, JoinOnlyNeighboursThatWinTheSame) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"1000", "500", "500", "200"}, "1:1000 2-3:500 4:200 "},
        {{"300", "300", "300"}, "1-3:300 "},
        {{"500", "200", "500"}, "1:500 2:200 3:500 "},
        {{}, ""}};
    for (const auto& [rewards, expected] : cases) {
        std::string table;
        for (const RewardGroup& group : GroupRewards(rewards)) table += group.Places() + ":" + group.reward + " ";
        EXPECT_EQ(table, expected);
    }

    // Places count from 1 and groups from 0. With four rewards, places 0 and 5 belong to no group;
    // the -1 comes from `value_or` here, not from `GroupOf`.
    const auto groups = GroupRewards(cases.front().first);
    std::vector<int> groupOfPlace;
    for (int place = 0; place <= 5; ++place) groupOfPlace.push_back(GroupOf(groups, place).value_or(-1));
    EXPECT_THAT(groupOfPlace, ElementsAre(-1, 0, 1, 1, 2, -1));
}

TEST_F(Tournaments, JoinPlayAndFindTheScoreInItsSlot) {
    // A target of one point keeps the game short.
    server.config.rooms["micro"].scoreEnd = 1;
    harness::GoToTournaments(client);
    harness::TapTournament(client, kMasters);
    run.Wait(0.4);
    EXPECT_THAT(Player::Texts("TournamentJoin"), Contains("Masters' Night"));
    // Holds the reply back so that the waiting screen can be seen between joining and the opening
    // of the game list.
    link.replyDelays["tournament/getUser"] = 1s;
    TapAndSettle("TournamentJoin/Join");
    EXPECT_TRUE(Player::Sees("WaitingScreen"));
    EXPECT_FALSE(Player::Sees("TournamentGameList"));

    player.TapWhenReady("Slots/Play");
    EXPECT_FALSE(Player::Sees("TournamentJoin"));
    player.TapWhenReady("TournamentGamePick/micro");
    harness::PlayUntil(client, standin::Phase::GameOver);
    // An assertion that stops the test, because `front()` below needs a score to be there.
    ASSERT_THAT(me.tournaments["masters"], SizeIs(1));
    const std::string score = std::to_string(me.tournaments["masters"].front());

    player.TapWhenReady("GameEnd/Replay/No", 90);
    harness::WaitForLobby(client);
    // Time for a screen to come up by itself, so that the next check proves the lobby returns
    // without the tournament screens.
    run.Wait(2);
    EXPECT_FALSE(Player::Sees("TournamentScreens"));
    harness::OpenGameList(client, kMasters);
    // The finished game fills the first slot, and the offer to play moves on to the second.
    EXPECT_THAT(Player::Texts(Slot(0)), ElementsAre("1", score, "GAME 1"));
    EXPECT_THAT(Player::Texts(Slot(1)), ElementsAre("2", "PLAY"));
    EXPECT_THAT(Player::Texts("Standing/Score"), ElementsAre("Score", score));
}

TEST_F(Tournaments, AGameResumedAfterARestartIsFollowedByAnotherOfItsTournament) {
    server.config.rooms["micro"].scoreEnd = 1;
    harness::GoToTournaments(client);
    harness::OpenGameList(client, kWeekly);
    player.Tap("Slots/Play");
    player.TapWhenReady("TournamentGamePick/micro");
    harness::PlayUntil(client, standin::Phase::Playing);

    // The restart falls in the middle of a game, so the tournament chosen before it has to be
    // known again afterwards: the replay request at the end must still name "weekly".
    client.LaunchInto(scene::kMain);
    player.WaitFor("Table");
    harness::PlayUntil(client, standin::Phase::GameOver);
    player.TapWhenReady("GameEnd/Replay/Yes", 90);
    run.Wait(0.5);
    EXPECT_THAT(server.Events(standin::kPartnerReplay).at(0).json, HasSubstr(R"("tournament":"weekly")"));
}

TEST_F(Tournaments, TheDescriptionOffersToJoinOnlyBeforeJoiningAndARefusalChangesNothing) {
    harness::GoToTournaments(client);
    harness::TapTournament(client, kMasters);
    // The refusal is an ordinary reply with status 200; only its body says no. Neither the waiting
    // screen nor the game list may remain.
    Answer("join", R"({"success":false})");
    TapAndSettle("TournamentJoin/Join");
    EXPECT_FALSE(Player::Sees("WaitingScreen") || Player::Sees("TournamentGameList"));

    // Without this the canned refusal would also answer the second attempt, which is made from the
    // description.
    server.faults.replies.clear();
    TapAndSettle("TournamentJoin/More");
    TapAndSettle("TournamentAbout/Join");
    EXPECT_FALSE(Player::Sees("TournamentJoin") || Player::Sees("TournamentAbout"));
    // The same description, now opened from the game list of a joined tournament, has to come
    // without its Join button.
    TapAndSettle("TournamentGameList/About");
    EXPECT_THAT(Player::Texts("TournamentAbout"), Contains(HasSubstr("Every game adds")));
    EXPECT_FALSE(Player::Sees("TournamentAbout/Join"));
}

TEST_F(Tournaments, TheLeaderboardOpensOnThePlayersOwnRow) {
    // `skip`, `firstPlace` and `reward` are strings because they are compared with request fields
    // and shown texts. A null `mark` means that the row has no sprite.
    struct Case {
        int place;
        const char *skip, *firstPlace, *reward, *mark;
    };
    harness::GoToTournaments(client);
    // Up to place 300 the page starts at the top. Beyond that it starts 150 places before the
    // player: for 301 it skips 301 - 150 = 151 and begins with place 152, for 1000 it skips 850
    // and begins with 851.
    for (const auto& [place, skip, firstPlace, reward, mark] :
         {Case{1, "0", "1", "100000", "kit/cup_gold"}, Case{100, "0", "1", "1000", "tournaments/medal"},
          Case{300, "0", "1", "0", nullptr}, Case{301, "151", "152", "0", nullptr},
          Case{1000, "850", "851", "0", nullptr}}) {
        SCOPED_TRACE(place);
        server.Place(me, "weekly", place);
        run.Wait(0.5);
        harness::OpenGameList(client, kWeekly);
        TapAndSettle("PositionTab");

        // Requests from earlier rounds of the loop are still recorded, so only the last one
        // belongs to this case.
        const auto request = server.Requests("tournament/top").back().fields;
        EXPECT_EQ(request.at("skip") + " " + request.at("limit"), std::string{skip} + " 300");
        EXPECT_THAT(Player::Texts("Standing/Position"), ElementsAre(_, std::to_string(place)));
        EXPECT_THAT(Player::Texts("Standing/Reward"), ElementsAre(_, reward));
        EXPECT_THAT(Player::Texts(OwnRow()), ElementsAre(std::to_string(place), me.name, "1/10",
                                                         std::to_string(me.tournaments["weekly"].front())));
        EXPECT_EQ(OwnRow().Find("Mark")->Get<Image>()->sprite, mark ? Art(mark) : nullptr);
        const Rect view = Player::Find("Leaderboard/List").CanvasBounds();
        // The own row must lie within the visible part of the list before any scrolling; one unit
        // is allowed for rounding.
        EXPECT_GT(OwnRow().CanvasBounds().min.y, view.min.y - 1);
        EXPECT_LT(OwnRow().CanvasBounds().max.y, view.max.y + 1);

        // The top is the first place of the loaded page, not place 1: for a player at 1000 it is
        // 851.
        TapAndSettle("Leaderboard/ToTop");
        EXPECT_THAT(Player::Texts("Leaderboard"), Contains(firstPlace));
        TapAndSettle("RewardTab");
        EXPECT_THAT(Player::Texts("Pages/Rewards"), testing::IsSupersetOf({"1", "100000", "4-10", "10000"}));
        EXPECT_FALSE(Player::Sees("Leaderboard"));
        // Closing lets the next case open the list afresh with its new place.
        player.Tap("TournamentGameList/Close");
    }
}

TEST_F(Tournaments, OnlyTheCentredSlotCanBePlayed) {
    // Three weekly scores make the fourth slot the next to play. The masters' six scores exceed
    // its five games on purpose.
    me.tournaments = {{"weekly", {120, 0, -5}}, {"masters", {1, 2, 3, 4, 5, 6}}};
    harness::GoToTournaments(client);
    harness::OpenGameList(client, kWeekly);
    EXPECT_NEAR(OffCentre(Slot(3)), 0, 1);
    EXPECT_NEAR(Slot(3).scale.x, 1.16, 0.001);
    EXPECT_EQ(Slot(1).scale.x, 1);
    // The third score is -5, and the slot shows it as 0.
    EXPECT_THAT(Player::Texts(Slot(2)), ElementsAre("3", "0", "GAME 3"));
    EXPECT_THAT(Player::Texts(Slot(4)), ElementsAre("5"));

    const auto dragAndSettle = [this](float by) {
        player.Drag("Slots/Strip", {by, 0});
        run.Wait(0.5);
    };
    // Dragging right by 260 brings the previous slot to the centre, so the one with the Play
    // button stands aside.
    dragAndSettle(260);
    EXPECT_NEAR(OffCentre(Slot(2)), 0, 1);
    EXPECT_TRUE(Player::Sees("Slots/Play"));
    // The button is still in sight but off centre, so a tap on its middle must not open the choice
    // of rooms. After the drag back the same button works.
    player.TapAt(Player::Find("Slots/Play").CanvasBounds().Centre());
    EXPECT_FALSE(Player::Sees("TournamentGamePick"));
    dragAndSettle(-260);
    TapAndSettle("Slots/Play");
    TapAndSettle("TournamentGamePick/Close");
    player.Tap("TournamentGameList/Close");

    // Five games, and more scores than that.
    harness::OpenGameList(client, kMasters);
    // With all five games played, the last slot is centred and nothing can be played; the sixth
    // score gets no visible slot.
    EXPECT_NEAR(OffCentre(Slot(4)), 0, 1);
    EXPECT_FALSE(Player::Sees("Slots/Play") || Player::Sees(Slot(5)));
}

TEST_F(Tournaments, ALockedRoomOnlyRattlesAndAPoorPlayerIsLedAwayFromTheScreens) {
    // The minimum is inclusive: a room at exactly the player's level is open, one level more locks
    // it. The text "Unlock On Level 19" thus puts this player at level 18.
    server.config.rooms["big"].minLevel = me.level;
    server.config.rooms["professional"].minLevel = me.level + 1;
    me.chips.red = 0;
    harness::GoToTournaments(client);
    harness::OpenGameList(client, kWeekly);
    TapAndSettle("Slots/Play");
    EXPECT_EQ(Player::TextOf("TournamentGamePick/big/Stakes"), "BET 5500 - WIN 10000");
    EXPECT_EQ(Player::TextOf("TournamentGamePick/professional/Stakes"), "Unlock On Level 19");

    const Node& lock = Player::Find("TournamentGamePick/professional/Lock");
    // The second tap comes as soon as the first has made the lock turn, so a rattle can be started
    // again before it has ended. The lock must still come to rest at exactly 0.
    for (int tap = 0; tap < 2; ++tap) {
        player.Tap("TournamentGamePick/professional");
        EXPECT_TRUE(run.WaitUntil([&lock] { return lock.rotation != 0; }, 0.2));
    }
    run.Wait(0.5);
    EXPECT_EQ(lock.rotation, 0);
    EXPECT_THAT(server.Events(standin::kFindRoom), IsEmpty());

    // The request goes out even with no red chips. It is the first one recorded, since the taps on
    // the locked room sent none.
    TapAndSettle("TournamentGamePick/big");
    EXPECT_THAT(server.Events(standin::kFindRoom).at(0).json, HasSubstr(R"("tournament":"weekly")"));
    harness::Navigate(client, "NotEnoughRed/Free");
    EXPECT_FALSE(Player::Sees("TournamentScreens"));
}

TEST_F(Tournaments, ACardCountsDownToItsStartAndThenToItsEnd) {
    harness::GoToTournaments(client);
    int timerEnds = 0;
    // Counted over both the start and the end of the weekly tournament, yet one call is expected:
    // the end of the countdown to the start does not raise it.
    Scroller_Tour::Instance->OnTimerEnd.Connect(*Scroller_Tour::Instance, [&timerEnds] { ++timerEnds; });
    standin::Tournament& weekly = server.config.tournaments.front();
    weekly.start = server.Now() + 3'700ms;
    weekly.end = weekly.start + 5s;
    // 90,061.7 seconds are one day, one hour, one minute and 1.7 seconds. After the half second of
    // the refresh 1.2 remain, for which the card reads 00 seconds; likewise 3.2 seconds read 02.
    server.config.tournaments.at(kMasters).end = server.Now() + 90'061'700ms;
    RefreshList();
    EXPECT_EQ(CardTimer(kMasters), "01:01:01:00");
    EXPECT_EQ(CardTimer(kWeekly), "00:00:00:02");
    EXPECT_FALSE(CanTapCard(kWeekly));

    // 4.5 seconds after the dates were set the start, at 3.7, has passed. The card now counts to
    // the end at 8.7 and can be tapped.
    run.Wait(4);
    EXPECT_EQ(CardTimer(kWeekly), "00:00:00:03");
    EXPECT_TRUE(CanTapCard(kWeekly));
    run.Wait(4);
    EXPECT_EQ(CardTimer(kWeekly), "00:00:00:00");
    run.Wait(1);
    EXPECT_EQ(CardTimer(kWeekly), "");
    EXPECT_FALSE(CanTapCard(kWeekly));
    EXPECT_EQ(timerEnds, 1);

    link.Step(3);  // The application is suspended for that long.
    run.Wait(1);
    // In all 13.5 seconds have gone by, leaving 48.2 in the minute, read as 47. Had the three
    // suspended seconds been lost, the card would read 50.
    EXPECT_EQ(CardTimer(kMasters), "01:01:00:47");
}

TEST_F(Tournaments, TheCarouselMovesByTapsLevelWithItAndByDragsToEitherEnd) {
    harness::GoToTournaments(client);
    const auto expectCentred = [this](int index) {
        run.Wait(2);
        EXPECT_NEAR(harness::TournamentCard(index).WorldPosition().x, 0, 0.01);
        EXPECT_EQ(Scroller_Tour::Instance->SelectedIndex(), index);
    };
    // Neither tap may move the carousel: the first is too high to be level with it, the second is
    // level but there is no card left of the first.
    player.TapAt({600, 350});
    player.TapAt({-600, 0});
    expectCentred(kWeekly);
    EXPECT_TRUE(Player::Sees("Tournaments/Ribbon"));  // Though the card was centred while it was hidden.
    // One long drag passes several cards and must come to rest centred on index 3.
    player.DragFrom({800, 0}, {-1700, 0});
    expectCentred(kHoliday);
    player.TapAt({-600, 0});
    expectCentred(kHoliday - 1);
    const Node& left = harness::TournamentCard(kHoliday);
    EXPECT_FALSE(Player::Sees(*left.Find("Face/Ribbon"))) << "the card that left the centre puts its ribbon away";
    EXPECT_EQ(left.Find("Face/Plate/Clock")->scale.x, 1);
}

TEST_F(Tournaments, BelowTheirLevelOnlyTheNoticeIsShown) {
    server.config.tournamentLevel = me.level + 1;
    harness::GoToTournaments(client);
    EXPECT_THAT(Player::Texts("TournamentUnlock"), Contains("19"));
    EXPECT_FALSE(Player::Sees("Tournaments"));
}

TEST_F(Tournaments, TheHistoryFollowsItsReplyAndJoinsNothing) {
    // The player has joined nothing, so the last step can show that the weekly entry of the
    // history does not count as joining: its card still opens the offer to join.
    me.tournaments.clear();
    // Names are indexed by language, and "Bare" has no English one, so the name it has is used.
    // The second entry also lacks a position, quotes its reward and has a date too large for a
    // calendar, whose text is left open.
    Answer("history", R"([{"tourId":{"name":["","Купа","Cup"],"endDate":0},"position":2,"reward":500},
                          {"tourId":{"name":["","Bare"],"endDate":1e300},"reward":"2500"}])");
    link.replyDelays["tournament/history"] = 1s;
    harness::GoToTournaments(client);
    TapAndSettle("Tournament/History");
    EXPECT_EQ(Player::TextOf("TournamentHistory/Played"), "0 Played Tournaments");
    run.Wait(1);
    EXPECT_EQ(Player::TextOf("TournamentHistory/Played"), "2 Played Tournaments");
    EXPECT_THAT(Player::Texts("TournamentHistory/List"),
                ElementsAre("Cup", HasSubstr("70"), "2", "place", "500", "Bare", _, "2500"));
    EXPECT_EQ(Player::Find("TournamentHistory/Mark").Get<Image>()->sprite, Art("kit/cup_silver"));

    player.Tap("TournamentHistory/Close");
    harness::TapTournament(client, kWeekly);
    player.WaitFor("TournamentJoin", 1);
}

TEST_F(Tournaments, AScreenOpenedAfterTheEndShowsNoTimeLeft) {
    harness::GoToTournaments(client);
    harness::OpenGameList(client, kWeekly);
    TapAndSettle("TournamentGameList/About");
    EXPECT_NE(Player::TextOf("TournamentAbout/Timer"), "00:00:00:00");
    player.Tap("TournamentAbout/Close");

    // The refresh takes 0.5 seconds and the wait another 1, so the end is half a second past when
    // the description opens again. The check above shows that the zeros are not merely its initial
    // text.
    server.config.tournaments.at(kWeekly).end = server.Now() + 1s;
    RefreshList();
    run.Wait(1);
    TapAndSettle("TournamentGameList/About");
    EXPECT_EQ(Player::TextOf("TournamentAbout/Timer"), "00:00:00:00");
}

TEST_F(Tournaments, NamesFollowTheLanguageAndOddRepliesDoNoHarm) {
    // Extremes on purpose: the largest 64-bit end date, a negative number of games, a start near
    // the lowest 64-bit value and a 7 where an object belongs. The good entries must survive the
    // bad one.
    Answer("list", R"([{"_id":"weekly","name":["", "Short"],"endDate":9223372036854775807,"gameCount":-3},
                       {"_id":"b","name":["Zero","Купа","Cup"],"startDate":-9223372036854775807}, 7])");
    // Names a tournament that is not in the list and gives no scores to match either entry.
    Answer("getUser", R"({"tournaments":[{"_id":"gone"},{"_id":"weekly"}],"toursGameScores":[]})");
    Answer("userPosition", R"({"position":2147483647,"score":1.5})");
    Answer("top", R"([{"userName":"<b>x"}, null])");
    harness::GoToTournaments(client);
    EXPECT_EQ(CardName(0), "Short");
    EXPECT_EQ(CardName(1), "Cup");
    LanguageManager::SetLanguage(Language::Bulgarian);
    // The card changes its name at once, without a new list from the server.
    EXPECT_EQ(CardName(1), "Купа");
    LanguageManager::SetLanguage(Language::English);

    harness::OpenGameList(client, 0);
    EXPECT_THAT(Player::Texts("Slots"), IsEmpty());
    EXPECT_THAT(Player::Texts("Standing/Score"), ElementsAre(_, "1.5"));
    TapAndSettle("PositionTab");
    // Markup in a player's name is shown as plain characters, and the null entry beside it does
    // not spoil the page.
    EXPECT_THAT(Player::Texts("Leaderboard"), Contains("<b>x"));
    TapAndSettle("TournamentGameList/About");
    EXPECT_EQ(Player::TextOf("TournamentAbout/Title"), "TOURNAMENT");

    Answer("list", "[]");
    RefreshList();
    EXPECT_THAT(Player::Texts("Tournaments"), IsEmpty());
}

TEST_F(Tournaments, ALateStandingIsNotGivenToTheTournamentThatTookItsIndex) {
    me.tournaments = {{"weekly", {777}}};
    harness::GoToTournaments(client);
    // The refresh asks for the standing while the delay is three seconds, so the weekly 777 comes
    // after the list has changed.
    link.replyDelays["tournament/userPosition"] = 3s;
    RefreshList();

    // Index 0 now means the masters. A standing stored by index alone would put 777 where 55
    // belongs.
    std::swap(server.config.tournaments.at(kWeekly), server.config.tournaments.at(kMasters));
    me.tournaments = {{"masters", {55}}};
    link.replyDelays.clear();
    RefreshList();
    harness::OpenGameList(client, 0);
    run.Wait(3);
    EXPECT_THAT(Player::Texts("Standing/Score"), ElementsAre(_, "55"));
}

TEST_F(Tournaments, ALatePageIsNotShownForAnotherTournamentAndALateGameListDoesNotOpenElsewhere) {
    server.Place(me, "weekly", 700);
    server.Place(me, "masters", 2);
    harness::GoToTournaments(client);
    // Set before the weekly list opens and cleared before the masters' one, so that the page for
    // place 700 would arrive after the page for place 2.
    link.replyDelays["tournament/top"] = 4s;
    harness::OpenGameList(client, kWeekly);
    player.Tap("TournamentGameList/Close");
    link.replyDelays.clear();
    harness::OpenGameList(client, kMasters);
    player.Tap("PositionTab");
    run.Wait(4);
    EXPECT_THAT(Player::Texts(OwnRow()), ElementsAre("2", me.name, "1/5", _));
    player.Tap("TournamentGameList/Close");

    // The player goes back while the standing is still on its way; its arrival must not open the
    // game list over another screen.
    link.replyDelays["tournament/userPosition"] = 2s;
    harness::TapTournament(client, kMasters);
    harness::Navigate(client, "Tournament/Back");
    run.Wait(2);
    EXPECT_FALSE(Player::Sees("TournamentGameList"));
}

}  // namespace
}  // namespace orvenda
