#include "foundation/settings.hpp"
#include "gallery/gallery.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/reward_steps.hpp"
#include "lobby/pop_ups.hpp"

namespace orvenda::gallery {
namespace {

// The sector goes to the server before the sign-in, so it is settled by the time the wheel opens.
void OpenWheelFor(Visit& visit, int sector) {
    visit.server.MakeMe(standin::Profile::Regular);
    visit.server.Me().wheelSector = sector;
    harness::SignIn(visit);
    harness::OpenWheel(visit);
}

void Wheel(Visit& visit) {
    OpenWheelFor(visit, 10);
    visit.Shoot("wheel");
    // Taps Spin and Stop itself, because harness::SpinWheel leaves no place for a picture between
    // them.
    visit.player.Tap("DailyWheel/Spin");
    visit.run.Wait(1.2);
    visit.Shoot("wheel-spinning");
    visit.player.Tap("DailyWheel/Stop");
    visit.run.Wait(5.3);
    visit.Shoot("wheel-winner");
    visit.run.Wait(3);
    visit.Shoot("wheel-chest");
    visit.player.Tap("WheelPopUp/Claim");
    visit.run.Wait(1.9);
    visit.Shoot("wheel-chips");
}

void WheelDiscount(Visit& visit) {
    OpenWheelFor(visit, 9);
    harness::SpinWheel(visit);
    visit.player.Tap("WheelPopUp/Claim");
    visit.run.Wait(2.1);
    visit.Shoot("wheel-discount");
}

void LevelUp(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    // Comes after SignIn, which reads this value to decide whether to tap PlayAsGuest.
    Settings::authType = Settings::AuthorizationType::FB;
    PopUps::LevelUp({"19", "20"}, 3900, 150, 10);
    visit.run.Wait(1.6);
    visit.Shoot("level-up");
    visit.player.Tap("LevelUp/OK");
    visit.run.Wait(2);
    visit.Shoot("level-up-chest");
    visit.run.Wait(3.2);
    visit.Shoot("level-up-chips");
}

/// The level-up goes and the badge pop-up that follows it comes over one shade.
void LevelUpToBadges(Visit& visit) {
    standin::Player& me = visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    me.EarnBadge("godOfMars");
    PopUps::LevelUp({"19"}, 3900, 150, 10);
    visit.player.TapWhenReady("LevelUp/OK");
    // The three pictures fall 11.45, 11.9 and 13.4 seconds after the tap on OK.
    visit.run.Wait(11.45);
    visit.Shoot("level-up-going");
    visit.run.Wait(0.45);
    visit.Shoot("level-up-to-badges");
    visit.run.Wait(1.5);
    visit.Shoot("level-up-badges");
}

const Tour wheel{"rewards-wheel", Wheel};
const Tour levelUpToBadges{"rewards-level-up-badges", LevelUpToBadges};
const Tour discount{"rewards-discount", WheelDiscount};
const Tour levelUp{"rewards-level-up", LevelUp};

}  // namespace
}  // namespace orvenda::gallery
