/*
 * Takes the client through its ways of signing in: a first run, a later automatic one, a server
 * that is down or slow, a provider that refuses, a logout and the guest form. A launch after a
 * sign-in starts the next one by itself, and many tests use this to meet a failure without a tap.
 * They then check that the login screen can be used again.
 */
#include "foundation/scene_flow/scene_names.hpp"
#include "foundation/settings.hpp"
#include "harness/lobby_steps.hpp"
#include "journeys/journey.hpp"
#include "lobby/guest_menu.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"
#include "net/sign_in_providers.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using SigningIn = Journey;

TEST_F(SigningIn, TheFirstRunAsksHowAndTheSecondSignsInByItself) {
    standin::Player& me = server.MakeMe(standin::Profile::Regular);
    me.chips = {.red = 1234, .green = 56, .gold = 7};
    client.Launch();
    player.TapWhenReady("Language/Bulgarian");
    player.WaitFor("PlayAsGuest");
    // Nothing has been chosen yet, so ten idle seconds must neither start a sign-in nor count as a
    // lost connection.
    run.Wait(10);
    EXPECT_FALSE(player.Sees("Login/LoadingBar"));
    EXPECT_FALSE(player.Sees("LostConnection"));

    player.Tap("PlayAsGuest");
    EXPECT_TRUE(player.Sees("Login/LoadingBar"));
    harness::WaitForLobby(client);
    // The bar shows red, gold and green in that order, so the 7 comes before the 56.
    EXPECT_THAT(player.Texts("UpperBar"), ElementsAre("18", me.name, "1234", "7", "56"));
    EXPECT_THAT(player.Texts("GamePick"), IsSupersetOf({"КЕШ ИГРИ", "ТУРНИР"}));
    EXPECT_TRUE(player.CanTap("ToCashGames"));

    client.Launch();
    player.WaitFor("Login/LoadingBar");
    harness::WaitForLobby(client);
    EXPECT_EQ(player.TextOf("UpperBar/RedChips"), "1234");
    // One request from the tap and one from the second launch, which signed in without a tap.
    EXPECT_EQ(server.Requests("auth/guest").size(), 2U);
}

TEST_F(SigningIn, TheButtonsStayUsableWhileTheServerIsDown) {
    server.MakeMe(standin::Profile::Regular);
    harness::SignIn(client);
    link.SetDown(true);
    client.LaunchInto(scene::kMain);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(player.Sees("Login/LoadingBar"));
        ASSERT_TRUE(run.WaitUntil([&] { return !player.Sees("Login/LoadingBar"); }));
        // The first pass sees the automatic sign-in fail and keeps the link down, so the tap fails
        // as well. The second pass brings the link up before its tap, and that one reaches the
        // lobby.
        link.SetDown(attempt == 0);
        link.delay = std::chrono::milliseconds{100};
        player.Tap("PlayAsGuest");
    }
    harness::WaitForLobby(client);
    EXPECT_TRUE(server.IsOnline(server.Me()));
}

TEST_F(SigningIn, AReplyThatTricklesInGivesTheLoginScreenBack) {
    server.MakeMe(standin::Profile::Regular);
    harness::SignIn(client);
    link.replyDelays["auth/guest"] = std::chrono::hours{1};  // As a reply that comes a byte now and then.
    client.LaunchInto(scene::kMain);
    EXPECT_TRUE(player.Sees("Login/LoadingBar"));
    // The reply is an hour away, so only the client's own limit can bring the login screen back
    // within 45 seconds.
    ASSERT_TRUE(run.WaitUntil([&] { return !player.Sees("Login/LoadingBar"); }, 45));

    link.replyDelays.clear();
    player.TapWhenReady("PlayAsGuest");
    harness::WaitForLobby(client);
}

TEST_F(SigningIn, ASessionThatATricklingReplyCannotRestoreEndsOnTheLoginScreenInTime) {
    server.MakeMe(standin::Profile::Regular);
    harness::SignIn(client);
    link.replyDelays["auth/guest"] = std::chrono::hours{1};
    // The session is lost on the server while the sign-in that could restore it gets no reply. The
    // client has to give up in time, but must keep the kind of sign-in, since silence is not a
    // refusal.
    server.ForgetTokens();
    ASSERT_TRUE(run.WaitUntil([&] { return player.CanTap("Login/PlayAsGuest"); }, 90));
    EXPECT_FALSE(player.Sees("LostConnection"));
    EXPECT_EQ(Settings::authType, Settings::AuthorizationType::Guest) << "the server refused nothing";

    link.replyDelays.clear();
    player.Tap("Login/PlayAsGuest");
    harness::WaitForLobby(client);
    EXPECT_TRUE(server.IsOnline(server.Me()));
}

TEST_F(SigningIn, AnAutomaticSignInThatItsProviderRefusesLeavesTheChoiceToThePlayer) {
    run.services.signIn = MakeSimulatedSignIn(*run.services.sandbox, *run.services.secrets, *run.services.device);
    client.LaunchInto(scene::kMain);
    // Stored between two launches, so that the second one starts this sign-in by itself and the
    // sandbox asks without a tap on a login button.
    Settings::SetAuthType(Settings::AuthorizationType::Native);
    client.LaunchInto(scene::kMain);
    player.TapWhenReady("Sandbox/Outcome2");
    run.Wait(1);
    EXPECT_FALSE(player.Sees("Login/LoadingBar"));

    player.Tap("Login/Facebook");
    player.TapWhenReady("Sandbox/Outcome0");
    harness::WaitForLobby(client);
    EXPECT_EQ(Settings::authType, Settings::AuthorizationType::FB);
}

TEST_F(SigningIn, AfterALogoutThePlayerCanComeBack) {
    server.MakeMe(standin::Profile::Regular);
    harness::SignIn(client);
    MenuManager::Logout();
    run.Wait(1.3);
    EXPECT_FALSE(player.CanTap("ToSettings"));
    // After a logout the login screen must wait for the player, unlike a launch that follows a
    // sign-in.
    EXPECT_FALSE(player.Sees("Login/LoadingBar"));
    player.Tap("PlayAsGuest");
    harness::WaitForLobby(client);
    EXPECT_TRUE(player.CanTap("ToCashGames"));
}

TEST_F(SigningIn, TheGuestFormChecksTheNicknameAndConfirmsIt) {
    client.LaunchInto(scene::kMain);
    MenuManager::instance->toGuest();
    run.Wait(0.6);
    EXPECT_FALSE(player.Sees("Lobby/Login"));
    player.Tap("GuestForm/Nickname");
    // Two letters are too few for a nickname, so the form has to stay and show its error.
    player.Type("ab");
    player.Tap("GuestForm/Submit");
    run.Wait(0.6);
    EXPECT_TRUE(player.SeesText(LanguageManager::Guest1_NameError()));

    const auto& cards = *player.Find("GuestForm/Cards").Get<GuestGenderImageSwitcher>();
    // The repeated Male shows that a tap on the chosen card does not switch it back. Ending on
    // Female matters too, as the confirmation below must show the queen.
    for (const char* gender : {"Female", "Male", "Male", "Female"}) {
        player.Tap(std::string{"GuestForm/"} + gender);
        EXPECT_EQ(cards.IsMale(), gender == std::string{"Male"});
    }
    player.Tap("GuestForm/Nickname");
    // Moves to the end of the "ab" typed before, so that the new text is added after it.
    player.Press(platform::Key::End);
    player.Type("_Ёлка_1234567");
    player.Tap("GuestForm/Submit");
    run.Wait(0.6);
    // The 15 letters are cut to 12. Letters are counted and not bytes, as the four Cyrillic ones
    // take two bytes each in UTF-8.
    EXPECT_EQ(player.TextOf("GuestConfirmation/Nickname"), "ab_Ёлка_1234");
    EXPECT_TRUE(player.Sees("GuestConfirmation/Queen"));
    EXPECT_FALSE(player.Sees("GuestConfirmation/King"));

    // Going back to the form must not bring up the error of the first attempt again.
    player.Tap("GuestConfirmation/No");
    run.Wait(0.6);
    EXPECT_FALSE(player.SeesText(LanguageManager::Guest1_NameError()));
    player.Tap("GuestForm/Cancel");
    run.Wait(0.6);
    EXPECT_TRUE(player.CanTap("PlayAsGuest"));
    EXPECT_FALSE(player.Sees("GuestForm"));
}

}  // namespace
}  // namespace orvenda
