/*
 * Photographs the lobby in three walks: signing in, the menus and rooms, and the pop-ups. The
 * walks reach a screen by tapping where a player could, and call the managers directly for what
 * the server or another part of the game would set off. State set along the way, such as a
 * festival, the VIP mark or a dropped link, stays on, so the plain pictures come first.
 */
#include "foundation/scene_flow/festivals_manager.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "gallery/gallery.hpp"
#include "harness/lobby_steps.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "store/menu_add_resources_manager.hpp"

namespace orvenda::gallery {
namespace {

void ShootAfter(Visit& visit, double seconds, std::string_view name) {
    visit.run.Wait(seconds);
    visit.Shoot(name);
}

void SignInScreens(Visit& visit) {
    visit.LaunchInto(scene::kMain);
    ShootAfter(visit, 0.6, "login");

    MenuManager::instance->toGuest();
    visit.run.Wait(0.6);
    // Sends the form before anything is filled in, so the first picture shows its answer to that.
    // The second attempt follows with a gender and a nickname.
    visit.player.Tap("GuestForm/Submit");
    ShootAfter(visit, 0.2, "guest-form");
    visit.player.Tap("GuestForm/Female");
    visit.player.Tap("GuestForm/Nickname");
    // Typed in Cyrillic whatever the visit's language, so the English pictures have to draw it
    // too.
    visit.player.Type("Маргарита_77");
    visit.player.Tap("GuestForm/Submit");
    ShootAfter(visit, 0.9, "guest-confirmation");

    // Launches again to get back to the login screen, leaving the guest form behind.
    visit.LaunchInto(scene::kMain);
    FestivalsManager::instance->Parse({"New_Year"});
    // Replies take longer than the 1.5 seconds before the picture, so the login is still loading
    // when it is taken.
    visit.link.delay = std::chrono::seconds{5};
    visit.player.TapWhenReady("PlayAsGuest");
    ShootAfter(visit, 1.5, "login-loading-new-year");
}

void Screens(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    // Set before signing in, so that the client learns of the levels with its first look at the
    // rooms.
    visit.server.config.rooms["professional"].minLevel = 20;
    visit.server.config.rooms["bonus"].minLevel = 25;
    harness::SignIn(visit);
    ShootAfter(visit, 1, "game-pick");

    visit.player.Tap("ToSettings");
    visit.run.Wait(0.6);
    // Picks the language already in use, so the pictures that follow stay in the visit's language.
    visit.player.Tap("SettingsMenu/" + std::string{NameOf(visit.language)});
    ShootAfter(visit, 0.3, "settings");
    visit.player.Tap("SettingsMenu/Logout");
    ShootAfter(visit, 0.3, "exit");
    visit.player.Tap("Exit/No");
    visit.player.TapAt({0, -400});

    harness::CentreRoom(visit, "micro");
    ShootAfter(visit, 1, "rooms");
    harness::CentreRoom(visit, "professional");
    ShootAfter(visit, 1, "rooms-locked");

    // Both stay on for the rest of the walk, so a picture of the ordinary lobby has to be taken
    // above.
    FestivalsManager::instance->Parse({"New_Year"});
    MenuManager::SetVIP(true);
    harness::CentreRoom(visit, "training");
    ShootAfter(visit, 1, "rooms-vip-new-year");
    harness::Navigate(visit, "CashGames/Back");
    visit.Shoot("game-pick-vip-new-year");
}

// Closes the screen after its picture, so that the next one opens on a clear lobby. The button's
// path must belong to the screen being shown.
void ShootAndClose(Visit& visit, std::string_view name, std::string_view closeButton) {
    ShootAfter(visit, 0.5, name);
    visit.player.Tap(closeButton);
}

void PopUpScreens(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);

    // The number picks the chips that ran out: 1 is red, 0 green and 2 gold, as the paths of the
    // close buttons show.
    PopUps::NotEnoughChips(1);
    ShootAndClose(visit, "not-enough-red", "NotEnoughRed/Close");
    PopUps::NotEnoughChips(0);
    ShootAndClose(visit, "not-enough-green", "NotEnoughGreen/Close");
    PopUps::NotEnoughChips(2);
    ShootAndClose(visit, "not-enough-gold", "NotEnoughGold/Close");
    PopUps::Maintenance();
    ShootAndClose(visit, "maintenance", "Maintenance/Close");
    visit.run.Wait(3);  // A reply that is still on its way would close the waiting screen.
    PopUps::SetWaitingScreen(true, 0, true);
    ShootAndClose(visit, "waiting-screen", "WaitingScreen/Cancel");

    // One message brings both offers. The second is photographed once the first has been put off
    // with Later.
    FrontEndManager::onOffers.Emit(
        JsonNode::Parse(R"([{"type":1},{"type":2,"showCloseButton":true,"showOkButton":true}])"));
    ShootAndClose(visit, "offer-rate-us", "Offers/Later");
    ShootAndClose(visit, "offer-update", "Offers/Close");

    MenuAddResourcesManager::Instance()->AddPopup(5000, 1000, 50);
    ShootAfter(visit, 2, "reward-chest");
    visit.player.Tap("RewardPopup/Claim");
    ShootAfter(visit, 2, "reward-chest-open");

    // Kept for the end, since the link is not brought up again and the later steps would have no
    // server to talk to.
    visit.link.SetDown(true);
    visit.player.WaitFor("LostConnection");
    ShootAfter(visit, 0.3, "lost-connection");
}

// The gallery's --only goes by prefix: "lobby" takes the three tours here, "lobby-s" leaves out
// the pop-ups.
const Tour signIn{"lobby-sign-in", SignInScreens};
const Tour screens{"lobby-screens", Screens};
const Tour popUps{"lobby-pop-ups", PopUpScreens};

}  // namespace
}  // namespace orvenda::gallery
