/*
 * Follows a sign-in from the stored choice, through a provider's answer and the login request, to
 * the lobby's events and the socket. A test stores a way to sign in, starts the client, lets a
 * provider answer where one is involved, and then answers the login request. Preferences and
 * services outlive a start, so calling StartAs again within a test plays a relaunch.
 */
#include "fakes/sign_in.hpp"

#include <gmock/gmock.h>

#include "fakes/device.hpp"
#include "net/sign_in_providers.hpp"
#include "net/test_client.hpp"
#include "platform/preferences.hpp"
#include "platform/sandbox.hpp"

namespace orvenda {
namespace {

using namespace testing;
using Kind = Settings::AuthorizationType;
using Outcome = platform::SignInResult::Outcome;

class SigningIn : public Test, public TestClient {
protected:
    // The choice has to be stored before Start, which acts on it at once.
    void StartAs(Kind stored) {
        services.preferences->SetInt("authType", static_cast<int>(stored));
        Start();
    }

    // Offers the result to the providers in turn and stops at the first that accepts it, so one
    // answer never reaches two. The test fails if none was waiting.
    void ProviderSays(const platform::SignInResult& result) {
        const platform::SignInProviders& all = *services.signIn;
        const auto answers = [&](auto& provider) { return fakes::As<fakes::SignInProvider>(provider).Answer(result); };
        EXPECT_TRUE(answers(all.google) || answers(all.facebook) || answers(all.vk) || answers(all.apple));
        Settle();
    }

    // Empty when nothing was sent, so a comparison fails cleanly where back() on an empty list
    // would be undefined.
    std::string LastPosted() const {
        return Http().requests.empty() ? "" : Http().requests.back().url + ' ' + Http().requests.back().body;
    }
};

TEST_F(SigningIn, TheStoredWayPostsItsExactForm) {
    // Shared tail of the forms other than the guest's. The space in the model is escaped, and
    // onesignalId is sent even though it is empty.
    const std::string device =
        "&device_version=12&device_type=android&device_model=Test%20Model&game_version=1.2&onesignalId="
        "&newLvlupRequired=true";
    // The provider gives the same token and id each time, yet the forms differ: VK sends the id as
    // user_id, while Facebook and Apple leave that field blank. Apple's "A B C" keeps the first
    // and last words and drops the middle; without a name a fixed first name is sent and the last
    // name stays blank.
    const std::tuple<Kind, const char*, std::string> cases[] = {
        {Kind::Guest, "", "guest/ zone=guest&uid=0123456789abcdef0123456789abcdef"},
        {Kind::Native, "A B", "native/ playerId=id&name=A%20B&gender=0" + device},
        {Kind::VK, "", "vk access_token=t%26k&user_id=id&zone=vk" + device},
        {Kind::FB, "", "fb/ access_token=t%26k&user_id=&zone=fb" + device},
        {Kind::Apple, "A B C",
         "apple userId=id&first_name=A&last_name=C&access_token=t%26k&user_id=&zone=apple" + device},
        {Kind::Apple, "",
         "apple userId=id&first_name=ViraRudizi&last_name=&access_token=t%26k&user_id=&zone=apple" + device},
    };
    for (const auto& [kind, name, form] : cases) {
        StartAs(kind);
        // A guest has no provider to wait for; the login request goes out during the start itself.
        if (kind != Kind::Guest) {
            ProviderSays({.outcome = Outcome::Approved, .token = "t&k", .userId = "id", .displayName = name});
        }
        EXPECT_EQ(LastPosted(), "https://game.example/api/auth/" + form);
        EXPECT_THAT(Heard(), ElementsAre("StartLoading 1"));
    }
}

// Signs in with a full reply and pins the order in which the lobby hears of it: player id, badges
// and fast game, then the events, with the player's name and picture last.
TEST_F(SigningIn, TheReplyReachesTheLobbyInOrder) {
    Start();
    // With no choice stored, starting sends nothing and leaves the decision to the player.
    EXPECT_THAT(Http().requests, IsEmpty());
    Watch(FrontEndManager::onFirstLogin, "first");
    Watch(FrontEndManager::onVIPData, "vip");
    FrontEndManager::onUserInfo.Connect(screens,
                                        [&](const Account::Stats& stats, bool inGameplay, const JsonNode& prize) {
                                            // FieldsAre compares by position, so adding or moving
                                            // a member of Stats means changing this list too.
                                            EXPECT_THAT(stats, FieldsAre(0.5F, 1, 2, 3, 4, 5, 0, 6, 8, 9, 10));
                                            screens.Note("figures", inGameplay, prize);
                                        });
    FrontEndManager::onUserInfo2.Connect(screens, [&](const std::string& name, int id, const Sprite& avatar) {
        screens.Note("player", name, id, avatar == defaultAvatars[1]);
    });
    // The added members each cause something visible below: an empty badge list, the prize of 3
    // that comes with the figures, and an allowed video that opens the fast game with no wait.
    SignIn(LoginReply()
               .With("bages", JsonNode::Array({}))
               .With("notificationPrize", 3)
               .With("fast_game", JsonNode::Parse(R"({"game":{},"video":{"allowed":true}})")));

    EXPECT_THAT(Heard(),
                ElementsAre("StartLoading 1", "SetPlayerId 7", "ParseBadges []", "Badges.Level 0", "FastGame.Init 0",
                            "first", "vip true 1900000000000 ", "figures false 3", "player Аna 7 true"));
    EXPECT_EQ(Settings::authType, Kind::Guest);
    EXPECT_EQ(Manager().CurrentYellowChips(), 5);
    EXPECT_THAT(Http().RequestsTo("checkLevelUp/"), SizeIs(1));
    EXPECT_THAT(Http().RequestsTo("getAllGifts/"), SizeIs(1));
}

TEST_F(SigningIn, TheSocketWaitsForTheAvatarAndItsTokenCannotChangeTheAddress) {
    Start();
    SignIn(LoginReply().With("avatar", "https://p/a.png").With("jwt", "a+/=&b#c\r\n"));
    // The login has been answered, but the picture is still outstanding, so no socket may exist
    // yet.
    EXPECT_THAT(Sockets(), IsEmpty());
    // A failed download must not block the player: the socket opens all the same, and the failure
    // is reported to the error log.
    Answer("a.png", {.status = 404});
    EXPECT_THAT(Http().RequestsTo("error_log/").at(0).body, HasSubstr("Avatar%20download%20error%3A%3AHTTP"));
    // Left as they are, "&" would start another parameter, "#" would end the query and the line
    // break would split the address, so these are escaped; "+", "/" and "=" stay.
    EXPECT_THAT(Server().url, EndsWith("?token=a+/=%26b%23c%0D%0A"));
}

TEST_F(SigningIn, ANameThatTheServerCutInsideALetterStillSignsIn) {
    Start();
    FrontEndManager::onUserInfo2.Connect(
        screens, [&](const std::string& name, int id, const Sprite&) { screens.Note("player", name, id); });
    std::string reply = LoginReply().Text();
    // Leaves the first byte of a two-byte letter without its second, as a cut by byte count would.
    // The text is edited directly, after the JSON has been written.
    reply.replace(reply.find("Аna Ivanova"), std::string_view{"Аna Ivanova"}.size(), "Ива\xD0");
    Manager().post_GuestLogin();
    Answer("auth/", reply);
    // The broken byte is shown as the replacement character and the rest of the name survives.
    EXPECT_THAT(Heard(), Contains("player Ива\uFFFD 7"));
    EXPECT_EQ(Settings::authType, Kind::Guest);
    EXPECT_THAT(Sockets(), SizeIs(1));
}

TEST_F(SigningIn, AFailureGivesTheLoginScreenBack) {
    // Covers no connection, a bad status with a good body, an empty body, and a complete reply
    // with an added "error". That last one is null, so the member's mere presence means failure.
    std::vector<platform::HttpResponse> failures{
        {.error = "offline"}, {500, LoginReply().Text()}, {200, ""}, {200, LoginReply().With("error", nullptr).Text()}};
    // Adds one reply for each member of a complete one, with just that member removed. A member
    // added to LoginReply is therefore tested as required too.
    const JsonNode whole = LoginReply();
    for (const JsonMember& lacking : whole.Members()) {
        std::vector<JsonMember> others{whole.Members().begin(), whole.Members().end()};
        std::erase_if(others, [&](const JsonMember& member) { return member.key == lacking.key; });
        failures.push_back({200, JsonNode::Object(others).Text()});
    }
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.body);
        StartAs(Kind::Guest);
        // Input is off while the login is under way; every failure has to switch it on again, or
        // the player could not press anything.
        EXPECT_FALSE(EventSystem::Current().IsEnabled());
        Answer("auth/", failure);
        EXPECT_THAT(Heard(), ElementsAre("StartLoading 1", "StopLoading"));
        EXPECT_TRUE(EventSystem::Current().IsEnabled());
        // The guest choice stored at the start is given up, so the player chooses anew.
        EXPECT_EQ(Settings::authType, Kind::None);
        EXPECT_EQ(Manager().PlayerId(), 0);
    }
    EXPECT_THAT(Sockets(), IsEmpty());
}

TEST_F(SigningIn, FacebooksButtonWorksAgainAndAKnownUserIsNotAsked) {
    Start();
    // Approval comes last because it alone sends a request; the first two rounds show that the
    // button still works after a cancel and after an error.
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed, Outcome::Approved}) {
        SocialManager::InitFB();
        Settle();
        // The text "closed" goes with the outcomes that are not errors, so finding it in the log
        // would mean that one of them was logged as a failure.
        ProviderSays({.outcome = outcome, .error = outcome == Outcome::Failed ? "broken" : "closed", .token = "first"});
    }
    EXPECT_THAT(Log(), AllOf(HasSubstr("Facebook Login failed with error broken"), Not(HasSubstr("closed"))));
    EXPECT_THAT(Http().requests, SizeIs(1));

    // With a token already held, no provider answer is needed: the start refreshes it and posts
    // the refreshed one.
    fakes::As<fakes::SignInProvider>(services.signIn->facebook).token = "kept";
    StartAs(Kind::FB);
    EXPECT_THAT(LastPosted(), HasSubstr("access_token=kept-refreshed&"));
}

TEST_F(SigningIn, AnUnavailableProviderSaysSoAndLeavesTheButtonsInReach) {
    // Replaced before the client starts, so that the start already meets providers that cannot
    // work.
    services.signIn = MakeUnavailableSignIn(*services.device);
    // The last column is the choice that remains afterwards: Apple's is cleared, the other three
    // keep theirs.
    const std::tuple<Kind, const char*, Kind> cases[] = {{Kind::Native, "Google", Kind::Native},
                                                         {Kind::FB, "Facebook", Kind::FB},
                                                         {Kind::VK, "VK", Kind::VK},
                                                         {Kind::Apple, "Apple", Kind::None}};
    for (const auto& [kind, name, storedAfter] : cases) {
        StartAs(kind);
        EXPECT_THAT(std::exchange(fakes::As<fakes::Device>(services.device).toasts, {}), ElementsAre(StartsWith(name)));
        // No "StartLoading" comes first, so the refusal arrives before any loading has begun.
        EXPECT_THAT(Heard(), ElementsAre("StopLoading"));
        EXPECT_EQ(Settings::authType, storedAfter);
    }
    EXPECT_THAT(Http().requests, IsEmpty());
}

TEST_F(SigningIn, ASimulatedProviderAsksUntilItIsApprovedAndThenSignsInSilently) {
    const std::pair<Kind, const char*> cases[] = {
        {Kind::FB, "auth/fb/"}, {Kind::Native, "auth/native/"}, {Kind::VK, "auth/vk"}, {Kind::Apple, "auth/apple"}};
    for (const auto& [kind, path] : cases) {
        SCOPED_TRACE(path);
        Http().requests.clear();
        // A fresh sandbox for each provider keeps earlier approvals out. It must exist before the
        // next line, which builds the providers on it.
        services.sandbox = std::make_unique<platform::Sandbox>();
        services.signIn = MakeSimulatedSignIn(*services.sandbox, *services.secrets, *services.device);
        // Only choice 0 approves. The check for no requests at the top of each round proves that 1
        // and 2 sent nothing and that the question was asked again.
        for (const std::size_t outcome : {1, 2, 0}) {
            StartAs(kind);
            EXPECT_THAT(Http().requests, IsEmpty());
            services.sandbox->Pick(outcome);
            Settle();
        }
        // As when a server that restarted in mid-game has the client sign in again behind the table.
        StartAs(kind);
        // No question is open this time, yet a second login request joins the one from the
        // approval.
        EXPECT_EQ(services.sandbox->Current(), nullptr);
        EXPECT_THAT(Http().RequestsTo(path), SizeIs(2));
    }
}

}  // namespace
}  // namespace orvenda
