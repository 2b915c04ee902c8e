#include "engine/assets.hpp"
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

    harness::EnterRoom(client, "micro");
    harness::PlayUntil(client, standin::Phase::Bidding);
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(table), With({"kit"}), Without(lobby)));

    Leave();
    harness::WaitForLobby(client);
    run.Wait(0.1);  // What a side no longer shows goes a frame later.
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(lobby), Without(table)));

    harness::EnterRoom(client, "micro");
    run.Wait(0.1);
    EXPECT_THAT(assets::LoadedArt(), AllOf(With(table), Without(lobby)));
}

}  // namespace
}  // namespace orvenda
