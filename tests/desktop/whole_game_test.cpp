// The built client in a real window, against the built stand-in over real sockets, played with the mouse.
// The server never takes the player's turn, so only clicks bring the game to its end.
#include <gtest/gtest.h>

#include "desktop/programs.hpp"

namespace orvenda {
namespace {

/// What there is to click on the way through a game.
struct Route {
    Landmark english, guest, cashGames, room, pass, no;
    std::vector<Spot> fan;
};

Route Rehearse() {
    Rehearsal client;
    const auto endGame = [&client] {
        client.server.ForceGameEnd(client.server.Me());
        return Landmark{client, "Replay/No"};  // The offer of a new game has the same button.
    };
    return {client.Tap("English"),        client.Tap("PlayAsGuest"),
            client.Tap("ToCashGames"),    client.Tap("CashGames/Strip/micro"),
            client.Tap("TalkMenu/Pass"),  endGame(),
            Rehearsal::SpotsAlongTheFan()};
}

TEST(Desktop, AGuestPlaysAGameWithTheMouse) {
    const Route route = Rehearse();
    const XScreen screen{GameWindow::kSize};
    const StandinProgram server;
    GameWindow game{screen, server};

    game.ClickThrough(route.english, route.guest);
    game.ClickThrough(route.guest, route.cashGames);
    game.ClickThrough(route.cashGames, route.room);
    game.Repeat(
        "a table", [&] { return game.Received(R"("allowPlay":true)") > 0; }, [&] { game.ClickIfSeen(route.room); });

    // A card that may not be played ignores its click.
    const auto takeTurn = [&] {
        game.ClickIfSeen(route.pass);
        if (game.Sent(R"("bazarInfo")") > 0) game.Click(route.fan);
    };
    for (int card = 1; card <= 8; ++card) {
        game.Repeat(
            "card " + std::to_string(card), [&] { return game.Sent(R"("card":)") >= card; }, takeTurn);
    }
    game.Repeat(
        "the game's end", [&] { return game.Received(R"("gameEnded":true)") > 0; }, takeTurn);

    game.Repeat("the offer of a replay", [&] { return game.Sees(route.no); });
    game.ClickThrough(route.no, route.room);
    EXPECT_EQ(game.Sent(R"("event":24)"), 1) << "The table is left once";
    game.ExpectCleanExit();
}

}  // namespace
}  // namespace orvenda
