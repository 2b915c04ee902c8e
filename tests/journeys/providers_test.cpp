/*
 * Cancels and then approves a simulated Facebook sign-in, and launches again to see that the
 * choice was kept.
 */
#include "foundation/scene_flow/scene_names.hpp"
#include "foundation/settings.hpp"
#include "harness/lobby_steps.hpp"
#include "journeys/journey.hpp"
#include "net/sign_in_providers.hpp"

namespace orvenda {
namespace {

using Providers = Journey;

TEST_F(Providers, ASimulatedSignInIsCancelledThenApprovedAndRemembered) {
    run.services.signIn = MakeSimulatedSignIn(*run.services.sandbox, *run.services.secrets, *run.services.device);
    client.LaunchInto(scene::kMain);
    ASSERT_TRUE(run.WaitUntil([&] { return player.CanTap("Login/Google"); }));
    EXPECT_FALSE(player.CanTap("Login/Apple"));
    // Outcome1 has to come first: it leaves the login screen open for the second tap, while
    // Outcome0 goes on to the lobby.
    for (const char* answer : {"Sandbox/Outcome1", "Sandbox/Outcome0"}) {
        player.TapWhenReady("Login/Facebook");
        player.WaitFor("Sandbox/Dialog");
        EXPECT_TRUE(player.SeesText("SIMULATION"));
        EXPECT_FALSE(player.CanTap("Login/PlayAsGuest"));
        player.Tap(answer);
    }
    harness::WaitForLobby(client);
    EXPECT_EQ(Settings::authType, Settings::AuthorizationType::FB);

    // Nothing is tapped after this launch, so only the remembered choice can lead to the lobby.
    client.LaunchInto(scene::kMain);
    harness::WaitForLobby(client);
}

}  // namespace
}  // namespace orvenda
