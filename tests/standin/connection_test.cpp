#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/node.hpp"
#include "fakes/services.hpp"
#include "fakes/sign_in.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "harness/client.hpp"
#include "platform/sign_in.hpp"
#include "platform/transports.hpp"
#include "standin/listening_player.hpp"
#include "support/process.hpp"

// The client's connection layer, without any screen, against the stand-in.
namespace orvenda {
namespace {

using namespace std::chrono_literals;

class ClientConnection : public testing::Test, public harness::Client {
protected:
    // Exceptions gathered while frames ran fail the test here, even when all its own expectations
    // held.
    ~ClientConnection() override { EXPECT_THAT(run.TakeExceptions(), testing::IsEmpty()); }

    void SignIn() {
        Node& root = LaunchEmpty();
        root.Add<FestivalsManager>();
        auto& manager = root.Add<FrontEndManager>();
        // One frame passes after the nodes are added and before the manager is connected to and
        // used.
        run.Frame();
        // The offers are asked for when the welcome finds no game.
        FrontEndManager::onOffers.Connect(manager, [this](const JsonNode&) { isWelcomed = true; });
        manager.post_GuestLogin();
    }
    // A failed ASSERT leaves this function alone, not the test that called it. The room is only
    // asked for here; callers wait for the cards or the phase that they need.
    void SitDown() {
        SignIn();
        ASSERT_TRUE(run.WaitUntil([&] { return isWelcomed; }));
        FrontEndManager::instance->sendFindRoom("micro");
    }

    ListeningPlayer table;
    bool isWelcomed = false;
};

TEST_F(ClientConnection, PlaysWholeGamesOverRealSocketsThreaded) {
    // Of a flag given twice the last counts, as ./play gives its own turn time before the player's.
    Process program{
        {ORVENDA_STANDIN, "--port", "0", "--seed", "5", "--pace", "0", "--turn-time", "60", "--turn-time", "30"}};
    // The greeting is complete once its line break has arrived; cut earlier, the address could
    // lack part of its port.
    ASSERT_TRUE(Eventually([&] { return program.Output().ends_with('\n'); }));
    const std::string greeting = program.Output();
    CurrentBuild().serverUrl = greeting.substr(greeting.find("http://"));
    CurrentBuild().serverUrl.pop_back();
    // The real transports take their places before SignIn launches the client that will use them.
    run.services.http = platform::MakeHttpClient();
    run.services.webSockets = platform::MakeWebSocketClient();
    // Measures real time, as the server is a separate process with its own clock. The player acts
    // after each frame, and the pause of a millisecond keeps the loop from spinning.
    const auto playUntil = [&](const auto& holds) {
        for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            run.Frame();
            table.Act();
            if (holds()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    };

    SignIn();
    ASSERT_TRUE(playUntil([&] { return isWelcomed; }));
    int red = 5'000;
    for (int game = 0; game < 3; ++game) {
        FrontEndManager::instance->sendFindRoom("micro");
        ASSERT_TRUE(playUntil([&] { return table.ending.has_value(); }));
        // Taking the ending out empties the field, or the wait for the next game would succeed at
        // once on the old result.
        const GlobalScore ending = *std::exchange(table.ending, {});
        EXPECT_GE(ending.score.at(ending.winnerTeam), 101);
        // A turn may be given what is left of it, a moment short of the whole.
        EXPECT_THAT(table.turnTime, testing::AllOf(testing::Gt(25'000), testing::Le(30'000)));
        // The expected balance is carried from game to game. From 5000, a game that brings 1000
        // and costs its stake of 550 must leave 5450, and one that brings nothing 4450.
        EXPECT_EQ(ending.currentRedChips, red += ending.redChips - 550);
    }
    // In each round the player sends its own 8 cards and sees all 32, so none may be lost or
    // counted twice.
    EXPECT_EQ(table.cardsSent, 8 * table.rounds);
    EXPECT_EQ(table.cardsSeen, 32 * table.rounds);

    program.Signal(SIGTERM);
    // On SIGTERM the server must end by itself with code 0 and not be killed by the signal.
    EXPECT_EQ(program.Wait(), 0);
}

TEST(StandIn, SaysInOneLineThatItsPortIsTaken) {
    Process first{{ORVENDA_STANDIN, "--port", "0"}};
    ASSERT_TRUE(Eventually([&] { return first.Output().ends_with('\n'); }));
    // The port follows the last colon of the greeting; the next line removes the line break. The
    // first process lives until the end of the test and so keeps the port taken.
    std::string port = first.Output().substr(first.Output().rfind(':') + 1);
    port.pop_back();
    Process second{{ORVENDA_STANDIN, "--port", port}};
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Output(), "orvenda-standin: port " + port + " is taken\n");
}

TEST_F(ClientConnection, ComesBackToTheTruthWheneverItIsCutOff) {
    server.config.seat = 0;
    server.config.turnTime = 1h;  // So the game ends only if every turn is offered again.
    link.delay = 30ms;
    run.frameTime = 0.05F;
    SitDown();
    ASSERT_TRUE(run.WaitUntil([&] { return server.View().phase == standin::Phase::Dealing; }));
    // Hand, trick and score must all agree at the same moment. The truth is read anew on each
    // call, since the server goes on while the client catches up.
    const auto knowsTheTruth = [&] {
        const standin::TableView truth = server.View();
        return table.hand == truth.hand && table.trick == truth.trick && table.gameScore == truth.gameScore;
    };
    std::set<standin::Phase> phasesCut;
    // The limit on resumes ends the loop if the game does not get to its end.
    while (server.View().phase != standin::Phase::GameOver && table.resumes < 1'000) {
        // Noted before the cut, so that the wait below needs a resume that follows this cut and
        // not an earlier one.
        const int resumes = table.resumes;
        // An end that comes while the client is away is not told to it.
        if (server.View().tricksPlayed < 8 || server.View().deals == 1) {
            phasesCut.insert(server.View().phase);
            link.DropSockets();
            ASSERT_TRUE(run.WaitUntil([&] { return table.resumes > resumes; }, 2));
        }
        ASSERT_TRUE(run.WaitUntil(knowsTheTruth, 1));
        table.Act();
        run.Wait(1.3);
    }
    EXPECT_TRUE(run.WaitUntil([&] { return table.ending.has_value(); }, 1));
    // The cuts must have met four different phases, or the test would have shown less than it
    // seems to.
    EXPECT_THAT(phasesCut, testing::SizeIs(4));
}

TEST_F(ClientConnection, HasEveryRequestUnderstood) {
    server.MakeMe(standin::Profile::Veteran);
    SignIn();
    ASSERT_TRUE(run.WaitUntil([&] { return isWelcomed; }));
    FrontEndManager& manager = *FrontEndManager::instance;
    using Manager = FrontEndManager;
    // These requests share one signature without arguments, so they can be called through member
    // pointers. Those below need arguments or have to be run as routines.
    for (const auto request :
         {&Manager::GetGameConfig, &Manager::post_checkNotifications, &Manager::post_eraseLeaveRate,
          &Manager::post_getRealCardForm, &Manager::post_getBadgeRewards, &Manager::post_tryViewVideo,
          &Manager::post_videoViewed, &Manager::post_fastGameVideoViewed, &Manager::post_getFastGameData,
          &Manager::post_getWheelData, &Manager::post_sendWheelRolled, &Manager::post_getTournamentList,
          &Manager::post_getTournamentHistory, &Manager::post_getTournamentGetUser}) {
        (manager.*request)();
    }
    manager.post_userInfo(false, 0);
    manager.post_rateUs(2);
    // An unescaped "&" would split the form field in two, and the name on the next line tests
    // letters outside ASCII.
    manager.post_errorLog("a & b");
    manager.post_changeVipName("Ивайло");
    manager.post_realCardForm({{"fullName", ""}});
    manager.post_sendBuyChips(R"({"productId":"zr.30.goldchip"})", "USD", "0.99");
    manager.ReportUser(manager.PlayerId(), 5, true);
    manager.GetFriendsGamePassword(manager, {}, {});
    manager.post_getTournamentJoin("masters");
    manager.post_getTournamentTop("masters", 0, 300);
    manager.StartRoutine(manager.post_getTournamentUserPosition("masters", 1));
    manager.StartRoutine(manager.post_getUserBadges());
    run.Wait(1);

    std::set<std::string> endpoints;
    // The list is what the server received, not what the client meant to send. The set keeps each
    // endpoint once, however often it was asked.
    for (const standin::ReceivedRequest& request : server.Requests()) {
        EXPECT_EQ(request.status, 200) << request.endpoint;
        endpoints.insert(request.endpoint);
    }
    EXPECT_THAT(endpoints, testing::SizeIs(31)) << "all but the four providers' sign-ins";
    EXPECT_EQ(server.Me().name, "Ивайло");
    EXPECT_EQ(server.View().roomType, "fast");
}

TEST_F(ClientConnection, FindsItsOwnAccountAgainThroughEachProvider) {
    using enum Settings::AuthorizationType;
    // The token holds both separators of a form body, so it survives only if it is escaped.
    const platform::SignInResult identity{.outcome = platform::SignInResult::Outcome::Approved,
                                          .token = "a&b=c",
                                          .userId = "an id",
                                          .displayName = "Ана Иванова"};
    SignIn();
    ASSERT_TRUE(run.WaitUntil([&] { return isWelcomed; }));
    FrontEndManager& manager = *FrontEndManager::instance;
    const auto signInWith = [&](Settings::AuthorizationType kind) {
        // Reset first, or the wait below would be satisfied by the welcome of the previous
        // sign-in.
        isWelcomed = false;
        // This kind starts at the device's own provider, whose fake must be asked before it can
        // answer. The others hand the identity straight to the manager.
        if (kind == Native) {
            manager.post_GooglePlayLogin();
            fakes::As<fakes::SignInProvider>(run.services.signIn->google).Answer(identity);
        } else {
            manager.post_socialLogin(kind, identity);
        }
        EXPECT_TRUE(run.WaitUntil([&] { return isWelcomed; })) << NameOf(kind);
        EXPECT_EQ(Settings::authType, kind);
        return manager.PlayerId();
    };
    // Starts with the guest's account, so the first provider too must lead to a new one.
    std::set accounts{manager.PlayerId()};
    for (const auto kind : {Native, FB, VK, Apple}) {
        const int id = signInWith(kind);
        EXPECT_TRUE(accounts.insert(id).second);
        // Signing in again with the same identity must find the account just made. Other providers
        // come in between on later rounds, so it is not merely the account still in use.
        EXPECT_EQ(signInWith(kind), id);
    }
}

TEST_F(ClientConnection, OutlastsTheLinksFaults) {
    SitDown();
    ASSERT_TRUE(run.WaitUntil([&] { return !table.hand.empty(); }));
    int frames = 0;
    FrontEndManager::instance->OnMessage.Connect(*FrontEndManager::instance, [&] { ++frames; });
    link.isStalled = true;
    run.Wait(0.1);
    // Messages already under way get a tenth of a second to arrive before the count starts from
    // zero.
    frames = 0;
    run.Wait(10);
    EXPECT_EQ(frames, 0);
    link.isStalled = false;
    run.Wait(0.1);
    // Stalled messages are held back and not lost: 10 seconds at one ping every 2 seconds make 5
    // once the link moves again.
    EXPECT_GE(frames, 5) << "a ping every two seconds";

    link.SetDown(true);
    run.Wait(10);
    EXPECT_FALSE(server.IsOnline(server.Me()));
    link.SetDown(false);
    // Exactly one resume: the outage caused it, and the stall before it did not.
    EXPECT_TRUE(run.WaitUntil([&] { return table.resumes == 1; }, 2));
}

}  // namespace
}  // namespace orvenda
