/*
 * Plays the carousel of cash-game rooms, from the movement of its tiles to the request for a seat
 * and what happens when that is refused, ignored or cut off. Tests set the player's level or the
 * server's faults, act, and let simulated time pass so that movements and time-outs can end before
 * they look. Several tests depend on the five seconds after which an unanswered request is
 * withdrawn.
 */
#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "engine/event_system.hpp"
#include "engine/ui/text.hpp"
#include "harness/lobby_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kFindRoom = 1;
constexpr int kStopWaiting = 27;

class Rooms : public Journey {
protected:
    // The three seconds let the strip come to rest, which Centred() needs. The test of the first
    // visit navigates by itself because it looks at the opening movement.
    void OpenRooms() {
        harness::SignIn(client);
        harness::Navigate(client, "ToCashGames");
        run.Wait(3);
    }

    /// The one room that is in the middle of the screen, and that alone takes taps.
    std::string Centred() {
        // Stays empty when no tile lies within 0.02 of the middle. The call also checks on each of
        // the six tiles that it takes taps just when it is centred, so it is a test in itself and
        // belongs after a wait.
        std::string centred;
        for (const char* room : {"training", "fast", "micro", "big", "professional", "bonus"}) {
            const Node& tile = player.Find(std::string{"CashGames/Strip/"} + room);
            const bool isCentred = tile.IsActive() && std::abs(tile.WorldPosition().x) < 0.02F;
            EXPECT_EQ(player.PointOn(tile).has_value(), isCentred) << room;
            if (isCentred) centred = room;
        }
        return centred;
    }

    standin::Player& me = server.MakeMe(standin::Profile::Regular);
};

TEST_F(Rooms, TheFirstVisitShowsThemAllAndLaterOnesOpenOnThePlayersLevel) {
    harness::SignIn(client);
    harness::Navigate(client, "ToCashGames");
    // Read as soon as the page opens: the strip starts near its far end, with bonus in the middle
    // or right of it, and then runs back to training.
    EXPECT_GT(player.Find("Strip/bonus").WorldPosition().x, -0.1F);
    EXPECT_LT(player.Find("Strip/professional").WorldPosition().x, 0);
    run.Wait(2);
    EXPECT_EQ(Centred(), "training");

    // The levels stand on both sides of each limit: 19 and 20 where micro gives way to big and
    // training disappears, 49 and 50 where big gives way to professional.
    for (const auto& [level, room] : {std::pair{19, "micro"}, {20, "big"}, {49, "big"}, {50, "professional"}}) {
        me.SetLevel(level);
        OpenRooms();
        EXPECT_EQ(Centred(), room) << level;
        EXPECT_EQ(player.Find("Strip/training").IsActive(), level < 20);
    }
}

TEST_F(Rooms, DragsAndTapsMoveTheCarouselButNotPastItsEnds) {
    me.SetLevel(20);
    OpenRooms();
    // Gives each move two seconds to settle before the centre is read.
    const auto after = [&](const auto& move) {
        move();
        run.Wait(2);
        return Centred();
    };
    const auto slowDrag = [&](float x) { return after([&] { player.DragFrom({0, 0}, {x, 0}, 1); }); };
    const auto tap = [&](float x) { return after([&] { player.TapAt({x, 0}); }); };

    EXPECT_EQ(tap(-600), "fast") << "the hidden training room is out of reach";
    EXPECT_EQ(slowDrag(300), "fast");
    // A slow drag of 50 springs back, while one of 120 moves on by one room. The quick drag of
    // 1500 below passes big and professional and is held at bonus, the last room.
    EXPECT_EQ(slowDrag(-50), "fast");
    EXPECT_EQ(slowDrag(-120), "micro");
    EXPECT_EQ(tap(600), "big");
    EXPECT_EQ(slowDrag(120), "micro");
    EXPECT_EQ(after([&] { player.DragFrom({800, 0}, {-1500, 0}, 0.2F); }), "bonus");
    EXPECT_EQ(tap(600), "bonus");
    // The taps fell beside the centred room, so they may move the strip but must not ask for a
    // game.
    EXPECT_THAT(server.Events(kFindRoom), testing::IsEmpty());
}

TEST_F(Rooms, ARoomThatLeavesTheCentreRollsUpItsRibbonHoweverFarItHadOpened) {
    me.SetLevel(20);
    OpenRooms();
    ASSERT_EQ(Centred(), "fast");
    const auto ribbonShows = [&](const char* room) { return player.Sees(std::string{room} + "/Ribbon"); };
    const auto chipScale = [&](const char* room) { return player.Find(std::string{room} + "/Chip").scale.x; };
    ASSERT_TRUE(ribbonShows("fast"));
    ASSERT_GT(chipScale("fast"), 1.5F);

    player.TapAt({600, 0});
    run.Wait(2);
    EXPECT_EQ(Centred(), "micro");
    EXPECT_FALSE(ribbonShows("fast")) << "it is still near enough to the centre to be lit";
    EXPECT_EQ(chipScale("fast"), 1);
    EXPECT_TRUE(ribbonShows("micro"));

    // Taken away while it unrolls, and kept when the carousel settles on it again.
    player.TapAt({600, 0});
    // Long enough for the ribbon to show and too short for it to open fully, so the tap back
    // interrupts it. A ribbon that finished unrolling before it closed would grow wider than
    // widthThen.
    run.Wait(0.45);
    ASSERT_TRUE(ribbonShows("big"));
    const Node& band = player.Find("big/Ribbon/Window");
    const float widthThen = band.Width();
    player.TapAt({-600, 0});
    for (int frame = 0; frame < 30; ++frame) {
        run.Wait(1.0 / 30);
        ASSERT_LE(band.Width(), widthThen) << frame;
    }
    EXPECT_FALSE(ribbonShows("big"));
    const Node& centredBand = player.Find("micro/Ribbon/Window");
    const float openWidth = centredBand.Width();
    // Too short a drag to change rooms, so the strip settles on micro again. The width must be the
    // same in each frame, as a ribbon that closed and reopened would look right at the end.
    player.DragFrom({0, 0}, {-50, 0}, 1);
    for (int frame = 0; frame < 60; ++frame) {
        run.Wait(1.0 / 30);
        ASSERT_EQ(centredBand.Width(), openWidth) << frame;
    }
    EXPECT_EQ(Centred(), "micro");
}

TEST_F(Rooms, ATrainingRoomThatIsOutgrownGivesUpTheCentre) {
    OpenRooms();
    ASSERT_EQ(Centred(), "training");
    me.SetLevel(20);
    // The page was already open when the level changed on the server; coming back to the menu has
    // to bring the new level, hide the centred tile and move fast into its place.
    MenuManager::GoMenuFromGame();
    run.Wait(1);
    EXPECT_EQ(Centred(), "fast");
}

TEST_F(Rooms, ALockedRoomRattlesAndAsksForNothingUntilItsLevelIsReached) {
    // One level below the limit. The second half of the test repeats the look at exactly 5, where
    // the room must be open.
    me.SetLevel(4);
    OpenRooms();
    harness::CentreRoom(client, "big");
    run.Wait(1);
    EXPECT_EQ(player.TextOf("big/Unlock"), "Unlock On Level 5");
    EXPECT_FALSE(player.Sees("big/Cost"));
    player.TapAt({0, 0});
    // The lock swings only for a moment and is straight again afterwards, so the test watches for
    // the turn instead of looking once after a wait.
    EXPECT_TRUE(run.WaitUntil([&] { return player.Find("big/Lock").rotation != 0; }, 0.3));
    run.Wait(1);
    EXPECT_THAT(server.Events(kFindRoom), testing::IsEmpty());

    me.SetLevel(5);
    MenuManager::GoMenuFromGame();
    run.Wait(1);
    EXPECT_FALSE(player.Sees("big/Lock"));
    EXPECT_THAT(player.TextOf("big/Cost"), HasSubstr("BET 5500 - WIN 10000"));
    EXPECT_TRUE(player.CanTap("Strip/big"));
}

TEST_F(Rooms, ATileSpringsBackWhenTheMouseLetsGoWithoutLeavingIt) {
    using Phase = platform::PointerInput::Phase;
    OpenRooms();
    const Node& picture = player.Find("training/Window/Picture");
    // The event system takes positions in screen pixels, so the canvas point is converted first.
    // The wait gives the tile time to change its scale.
    const auto mouse = [this](Phase phase, float x) {
        const Vec2 pixel = Camera::CanvasToScreen()(Vec2{x, 0});
        EventSystem::Current().Take(platform::PointerInput{.phase = phase, .x = pixel.x, .y = pixel.y});
        run.Wait(0.2);
    };
    mouse(Phase::Down, 0);
    ASSERT_LT(picture.scale.x, 1);
    mouse(Phase::Move, -50);
    // The button is let go 50 units from where it was pressed but still on the tile, so the
    // release alone has to restore the scale.
    mouse(Phase::Up, -50);
    EXPECT_EQ(picture.scale.x, 1);
}

TEST_F(Rooms, StakesThatNeedTwoLinesBreakBetweenBetAndWin) {
    OpenRooms();
    harness::CentreRoom(client, "micro");
    LanguageManager::SetLanguage(Language::Bulgarian);
    run.Wait(0.1);
    EXPECT_THAT(player.Find("micro/Cost").Get<Text>()->Lines(),
                ElementsAre(EndsWith(" ЗАЛАГАНЕ 550"), EndsWith(" ПЕЧЕЛБА 1000")));
    // On a single line a hyphen joins bet and win, as in "BET 5500 - WIN 10000". Once the text is
    // broken in two it has to go.
    EXPECT_THAT(player.TextOf("micro/Cost"), testing::Not(HasSubstr("-")));
}

TEST_F(Rooms, ATapLeadsToTheTableAndLeavingLeadsBack) {
    OpenRooms();
    harness::AskForGame(client, "micro");
    const double askedAt = Clock::Now();
    run.Wait(0.5);
    ASSERT_EQ(server.Events(kFindRoom).size(), 1U);
    EXPECT_THAT(server.Events(kFindRoom)[0].json, HasSubstr(R"("roomType":"micro")"));
    EXPECT_TRUE(player.Sees("WaitingScreen"));
    EXPECT_FALSE(player.CanTap("WaitingScreen/Cancel")) << "the seat is taken";

    ASSERT_TRUE(run.WaitUntil([] { return MenuManager::inGame; }));
    // Allows 1.45 to 1.75 seconds, counted from the request and not from the half-second wait
    // after it.
    EXPECT_NEAR(Clock::Now() - askedAt, 1.6, 0.15);
    for (const char* hidden : {"WaitingScreen", "UpperBar", "Lobby"}) EXPECT_FALSE(player.Sees(hidden)) << hidden;
    // Outlasts the request's five seconds, so a time-out still running behind the table would show
    // itself as a stop event.
    run.Wait(5);
    EXPECT_THAT(server.Events(kStopWaiting), testing::IsEmpty());

    MenuManager::LeaveLobby();
    harness::WaitForLobby(client);
    run.Wait(1);
    EXPECT_EQ(server.View().phase, standin::Phase::None);
    EXPECT_EQ(player.TextOf("UpperBar/RedChips"), std::to_string(me.chips.red));
    EXPECT_EQ(Centred(), "micro");
    EXPECT_TRUE(player.CanTap("ToSettings"));
}

TEST_F(Rooms, EachRefusalShowsItsOwnPopUp) {
    OpenRooms();
    const std::map<int, std::string> popUps{
        {-2, "Maintenance"}, {0, "NotEnoughGreen"}, {1, "NotEnoughRed"}, {2, "NotEnoughGold"}};
    for (const int refusal : {-2, 0, 1, 2, 7}) {
        server.faults.refusal = refusal;
        harness::AskForGame(client, "micro");
        run.Wait(0.5);
        EXPECT_FALSE(player.Sees("WaitingScreen"));
        // Refusal 7 is not in the map, so none of the four pop-ups may show for it and there is
        // none to close.
        for (const auto& [code, name] : popUps) EXPECT_EQ(player.Sees(name), code == refusal) << name << refusal;
        if (popUps.contains(refusal)) player.Tap(popUps.at(refusal) + "/Close");
        run.Wait(5);
        EXPECT_EQ(Centred(), "micro");
    }
    EXPECT_THAT(server.Events(kStopWaiting), testing::IsEmpty());
}

TEST_F(Rooms, AnUnansweredRequestIsWithdrawnByItsTimeOutOrByThePlayer) {
    server.faults.ignoredEvents = {kFindRoom};
    OpenRooms();
    harness::AskForGame(client, "micro");
    run.Wait(2);
    player.Tap("WaitingScreen/Cancel");
    run.Wait(0.2);
    EXPECT_EQ(server.Events(kStopWaiting).size(), 1U);

    harness::AskForGame(client, "micro");
    // At 4.8 seconds the request must still stand, and at 5.2 it must be withdrawn. The cancelled
    // request's own five seconds end during this wait, so a count still at 1 also shows that its
    // time-out was stopped.
    run.Wait(4.8);
    EXPECT_TRUE(player.Sees("WaitingScreen"));
    EXPECT_EQ(server.Events(kStopWaiting).size(), 1U);
    run.Wait(0.4);
    EXPECT_FALSE(player.Sees("WaitingScreen"));
    EXPECT_EQ(server.Events(kStopWaiting).size(), 2U);
}

TEST_F(Rooms, ARefusedRequestsTimeOutLeavesTheNextRequestAlone) {
    OpenRooms();
    server.faults.refusal = 7;
    harness::AskForGame(client, "micro");
    run.Wait(2);
    ASSERT_FALSE(player.Sees("WaitingScreen"));

    server.faults.refusal.reset();
    server.faults.ignoredEvents = {kFindRoom};
    harness::AskForGame(client, "micro");
    const double askedAt = Clock::Now();
    run.Wait(0.5);
    ASSERT_TRUE(player.Sees("WaitingScreen"));
    // A time-out left over from the refused request, made two seconds earlier, would remove this
    // screen after about three seconds instead of five.
    ASSERT_TRUE(run.WaitUntil([&] { return !player.Sees("WaitingScreen"); }, 10));
    EXPECT_NEAR(Clock::Now() - askedAt, 5, 0.1);
    run.Wait(0.2);
    EXPECT_EQ(server.Events(kStopWaiting).size(), 1U);
}

TEST_F(Rooms, AServerThatIsCutOffIsShownAsLostUntilItIsBack) {
    OpenRooms();
    // Far longer than the seven seconds of silence that bring up the notice below, so an idle
    // player with a working link must not see it.
    run.Wait(20);
    EXPECT_FALSE(player.Sees("LostConnection"));

    // The second pass shows that a recovery leaves the client able to notice the next outage just
    // as promptly.
    for (int outage = 0; outage < 2; ++outage) {
        double lastFrameAt = 0;
        // The handler writes to lastFrameAt by reference, so its connection must not outlive this
        // pass. Declared after that variable, the listener is destroyed before it.
        const Tracked listener;
        FrontEndManager::instance->OnMessage.Connect(listener, [&] { lastFrameAt = Clock::Now(); });
        // Zero means that no message has come yet. The link is cut only after one has, so the
        // seven seconds are measured from a real message.
        ASSERT_TRUE(run.WaitUntil([&] { return lastFrameAt > 0; }));
        link.SetDown(true);
        player.WaitFor("LostConnection");
        EXPECT_NEAR(Clock::Now() - lastFrameAt, 7, 0.1);
        run.Wait(20);
        EXPECT_THAT(player.Texts("LostConnection"), ElementsAre("RECONNECT...", "LOST CONNECTION"));
        EXPECT_FALSE(player.CanTap("CashGames/Back"));

        link.SetDown(false);
        EXPECT_TRUE(run.WaitUntil([&] { return !player.Sees("LostConnection"); }, 2));
        run.Wait(1);
    }
    harness::EnterRoom(client, "micro");
}

}  // namespace
}  // namespace orvenda
