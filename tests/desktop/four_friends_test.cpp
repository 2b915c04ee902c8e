// Four built clients, each with its own window and data folder, meet at a friends' table of the built stand-in.
// The password travels by the desktop's clipboard, and every bid and card is a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "desktop/programs.hpp"
#include "harness/friends_steps.hpp"

namespace orvenda {
namespace {

// What the test knows of the screen, learnt once and used for all four windows. A landmark can be
// looked for before it is clicked; the spots of the fan are clicked without looking.
struct Route {
    std::vector<Landmark> wayIn;  ///< From the first screen to the friends' pop-up.
    Landmark field, join, buy, start, copy, firstFriend, bid, pass;
    std::vector<Spot> fan;
};

// Takes a client in this process along the host's way and records each control as it comes up. A
// landmark can be learnt only while its control takes taps, and the taps open what the next ones
// need. The braced list in the return is evaluated from left to right, so it runs as a script and
// its order must stay.
Route Rehearse() {
    Rehearsal client;
    const auto see = [&client](const char* path) { return Landmark{client, path}; };
    // A lambda, so that it runs at its place in the list: the password it reads belongs to the
    // table that the taps before it have opened.
    const auto choosePartner = [&client] {
        for (const char* name : {"Ana", "Boyan", "Vesela"}) {
            harness::FriendJoins(client, name, client.server.Me().ticket.password);
        }
        return client.Tap("RightSeat/Avatar");
    };
    return {
        {client.Tap("English"), client.Tap("PlayAsGuest"), client.Tap("ToCashGames"), client.Tap("CashGames/Friends")},
        see("FriendsPopup/Password"),
        see("FriendsPopup/Join"),
        client.Tap("FriendsPopup/BuyNow"),
        client.Tap("FriendsPopup/StartGame"),
        see("TablePassword/Copy"),
        choosePartner(),
        see("TalkMenu/Hearts"),
        see("TalkMenu/Pass"),
        Rehearsal::SpotsAlongTheFan()};
}

class FourFriends : public testing::Test {
protected:
    static constexpr int kWidth = GameWindow::kSize.width, kHeight = GameWindow::kSize.height;

    /// Goes round the windows, and has each `act` for which `done` does not hold yet.
    void Everyone(const std::string& goal, const std::function<bool(GameWindow&)>& done,
                  const std::function<void(GameWindow&)>& act) {
        // A window that has reached the goal is left alone, so waiting for a slow one does no harm
        // to the others.
        const auto goRound = [&] {
            for (GameWindow& game : games) {
                if (!done(game)) act(game);
            }
        };
        // The host lends its patience to all four, so the output in a failure message is the
        // host's.
        host.Repeat(
            goal, [&] { return std::ranges::all_of(games, done); }, goRound);
    }

    void OpenTheTable() {
        const auto buyAndStart = [this] {
            // Once this event has come there is nothing more to click, and Repeat only waits for
            // the pop-up to go.
            if (host.Received(R"("event":58)") > 0) return;
            host.ClickIfSeen(route.buy);
            host.ClickIfSeen(route.start);
        };
        host.Repeat(
            "an open table", [this] { return !host.Sees(route.join); }, buyAndStart);
    }

    void PasteAndJoin(const GameWindow& guest) {
        host.Click({route.copy.Middle()});
        guest.Click({route.field.Middle()});
        // Selects what an earlier try may have left in the field, so that the paste replaces it.
        guest.Press("ctrl+a");
        guest.Press("ctrl+v");
        guest.ClickIfSeen(route.join);
    }

    /// The first to speak bids, and the others pass.
    void Bid(const GameWindow& game) {
        if (!game.Sees(route.pass)) return;
        // Nobody has spoken as long as no window's log holds a call that it sent.
        const bool isFirst = std::ranges::none_of(games, [](const GameWindow& each) { return each.Sent(kCall) > 0; });
        game.ClickIfSeen(isFirst ? route.bid : route.pass);
    }

    static constexpr const char* kCall = R"("bazarInfo")";
    static constexpr const char* kCard = R"("card":)";

    // Members are built in this order and destroyed in reverse: the windows need the screen and
    // the server, and the host refers to the first window.
    const Route route = Rehearse();
    const XScreen screen{{2 * kWidth, 2 * kHeight}};
    const StandinProgram server;
    std::array<GameWindow, 4> games{{{screen, server, {0, 0}},
                                     {screen, server, {kWidth, 0}},
                                     {screen, server, {0, kHeight}},
                                     {screen, server, {kWidth, kHeight}}}};
    GameWindow& host = games[0];
};

TEST_F(FourFriends, MeetAtOneTableAndPlayARound) {
    const auto seesPopup = [this](GameWindow& game) { return game.Sees(route.join); };
    Everyone("the friends' pop-up", seesPopup, [this](GameWindow& game) {
        // Controls that are not in sight are passed over, so each window goes on from wherever it
        // has got to.
        for (const Landmark& control : route.wayIn) game.ClickIfSeen(control);
    });
    OpenTheTable();
    // The host's pop-up has gone by now, so the goal already holds for it and only the three
    // guests paste and join.
    Everyone("the guests", std::not_fn(seesPopup), [this](GameWindow& guest) { PasteAndJoin(guest); });
    host.Repeat(
        "the seating", [this] { return host.Received(R"("event":16,)") > 0; },
        [this] { host.Click({route.firstFriend.Middle()}); });

    Everyone(
        "the bidding", [](GameWindow& game) { return game.Sent(kCall) > 0; }, [this](GameWindow& game) { Bid(game); });
    // The server offers cards to whoever is to play.
    Everyone(
        "the round's end", [](GameWindow& game) { return game.Received(R"("gameEnded":true)") > 0; },
        [this](GameWindow& game) {
            // More offers than cards sent means one is unanswered: at 3 and 2 the window clicks,
            // at 3 and 3 it waits. Clicking along the whole fan spares the test from knowing which
            // card may be played.
            if (game.Received(R"("event":5,)") > game.Sent(kCard)) game.Click(route.fan);
        });

    for (GameWindow& game : games) {
        EXPECT_EQ(game.Sent(kCard), 8);
        game.ExpectCleanExit();
    }
}

}  // namespace
}  // namespace orvenda
