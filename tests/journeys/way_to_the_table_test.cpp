#include "engine/assets.hpp"
#include "fakes/window.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "journeys/journey.hpp"

namespace orvenda {
namespace {

using namespace testing;

/// Every frame of a journey also fails it when a picture is in sight before its art is loaded. These follow which art
/// is kept on each side of the fade.
class OnTheWay : public Journey {
protected:
    static Matcher<std::vector<std::string>> Without(const std::vector<std::string>& groups) {
        std::vector<Matcher<std::vector<std::string>>> absent;
        for (const std::string& group : groups) absent.push_back(Not(Contains(group)));
        return AllOfArray(absent);
    }
    static Matcher<std::vector<std::string>> With(const std::vector<std::string>& groups) {
        std::vector<Matcher<std::vector<std::string>>> present;
        for (const std::string& group : groups) present.push_back(Contains(group));
        return AllOfArray(present);
    }

    /// The serial of the texture that a picture's page is on; 0 for none.
    static int TextureOf(std::string_view picture) {
        const platform::Texture* texture = Art(picture)->page->GetTexture();
        return texture ? fakes::Window::Of(*texture).serial : 0;
    }
    bool Holds(int texture) const { return static_cast<const fakes::Window&>(*run.services.window).IsAlive(texture); }

    void Leave() {
        player.TapWhenReady("TableSettingsButton");
        run.Wait(0.6);
        player.Tap("TableSettings/Leave");
        player.Tap("SureLeave/Yes");
    }

    const std::vector<std::string> lobby{"badges", "club", "lobby", "store", "tournaments"};
    const std::vector<std::string> table{"cards", "results", "social", "table"};
    standin::Player& me = server.MakeMe(standin::Profile::Regular);
};

TEST_F(OnTheWay, EachSideKeepsOnlyItsOwnArtAndLoadsTheOthersDuringTheFade) {
    harness::SignIn(client);
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(lobby), Without(table), Without({"diagnostics", "friends"})));
    const int lobbyTexture = TextureOf("lobby/lock_case");
    EXPECT_NE(lobbyTexture, 0);

    harness::EnterRoom(client, "micro");
    harness::PlayUntil(client, standin::Phase::Bidding);
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(table), With({"kit"}), Without(lobby)));
    const int tableTexture = TextureOf("table/bot_01");
    EXPECT_NE(tableTexture, 0);
    EXPECT_FALSE(Holds(lobbyTexture)) << "the window has given back the lobby's texture";

    Leave();
    harness::WaitForLobby(client);
    run.Wait(0.1);  // What a side no longer shows goes a frame later.
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(lobby), Without(table)));
    const int lobbyAgain = TextureOf("lobby/lock_case");
    EXPECT_NE(lobbyAgain, 0);
    EXPECT_FALSE(Holds(tableTexture)) << "the window has given back the table's texture";

    harness::EnterRoom(client, "micro");
    run.Wait(0.1);
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(table), Without(lobby)));
    EXPECT_FALSE(Holds(lobbyAgain));
}

}  // namespace
}  // namespace orvenda
