/*
 * Starts the main scene with a simulated sign-in service, and shoots the sandbox dialog that the
 * Facebook button brings up.
 */
#include "foundation/scene_flow/scene_names.hpp"
#include "gallery/gallery.hpp"
#include "net/sign_in_providers.hpp"

namespace orvenda::gallery {
namespace {

void Walk(Visit& visit) {
    platform::Services& services = visit.run.services;
    // Put in before the launch, so that the program starts with it.
    services.signIn = MakeSimulatedSignIn(*services.sandbox, *services.secrets, *services.device);
    visit.LaunchInto(scene::kMain);
    visit.run.Wait(2);
    visit.player.TapWhenReady("Login/Facebook");
    visit.player.WaitFor("Sandbox/Dialog");
    visit.Shoot("sandbox-sign-in");
}

const Tour sandbox{"sandbox", Walk};

}  // namespace
}  // namespace orvenda::gallery
