/*
 * Walks through the store, the discount banner, the VIP pop-ups, the real card form and the
 * rewarded videos. Each tour arranges the account and the server's settings, signs in, and then
 * moves by taps, with some pop-ups opened directly through the client's own classes. Navigate is
 * used where a tap leads to another menu element, since it waits for the lobby to rest;
 * TapAndShoot serves where something opens in place. Purchases and videos end in sandbox dialogs,
 * which the tours answer by tapping an outcome.
 */
#include "foundation/account.hpp"
#include "gallery/gallery.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "store/fast_game_popup.hpp"

namespace orvenda::gallery {
namespace {

using namespace std::chrono_literals;
using harness::Navigate;

// Waits add up along a tour: the time counts from the end of the previous step, not from the
// start.
void ShootAfter(Visit& visit, double seconds, std::string_view name) {
    visit.run.Wait(seconds);
    visit.Shoot(name);
}

void TapAndShoot(Visit& visit, std::string_view path, std::string_view name) {
    visit.player.TapWhenReady(path);
    ShootAfter(visit, 0.5, name);
}

void Packs(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    Navigate(visit, "ToStore");
    ShootAfter(visit, 0.3, "store-red");
    TapAndShoot(visit, "GoldTab", "store-gold");
    TapAndShoot(visit, "VipTab", "store-vip");
    TapAndShoot(visit, "VipPacks/Pack2", "store-purchase");
    // The picture above is taken with the purchase still open; this tap settles it, and the next
    // picture comes 1.1 seconds later.
    visit.player.Tap("Sandbox/Outcome0");
    ShootAfter(visit, 1.1, "store-gold-flight");
}

void Discount(Visit& visit) {
    // The end is counted from the server's clock, so the offer has two hours to run whatever date
    // the run has.
    visit.server.MakeMe(standin::Profile::Regular).discount = {3, visit.server.Now() + 2h};
    harness::SignIn(visit);
    ShootAfter(visit, 0.7, "store-banner");
    Navigate(visit, "ToCashGames");
    ShootAfter(visit, 1.5, "store-banner-rooms");
    Navigate(visit, "DiscountBanner/Banner");
    ShootAfter(visit, 0.3, "store-discount");
}

void Vip(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    // Opens a pop-up by its function, shoots it and closes it, so that the next one opens alone.
    // The node must have a child named Close: "VipInfo" is closed by VipInfo/Close.
    const auto shoot = [&visit](void (*open)(), const std::string& node, std::string_view name) {
        open();
        ShootAfter(visit, 0.4, name);
        visit.player.Tap(node + "/Close");
    };
    shoot(PopUps::VIP_Required, "VipRequired", "vip-required");
    shoot(PopUps::VIP_Expired, "VipExpired", "vip-expired");
    shoot(PopUps::VIP_Info, "VipInfo", "vip-info");
    shoot(PopUps::VIP_Buy, "VipBuy", "vip-buy");
    // Kept apart from the lambda because its picture follows a tap on Save. Nothing here closes it
    // afterwards, so it stands last.
    PopUps::VIP_EditName();
    visit.run.Frame();
    TapAndShoot(visit, "VipEditName/Save", "vip-name");
}

/// VIP runs out in the middle of a hand: its looks go at once, and its notice comes once the hand is over.
void VipExpiry(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular).vipEnd = visit.server.Now() + 2min;
    // An hour's turn holds the hand still while the two minutes of VIP run out.
    visit.server.config.turnTime = 1h;
    harness::SignIn(visit);
    ShootAfter(visit, 0.5, "vip-expiry-lobby-before");
    harness::EnterRoom(visit, "micro");
    harness::PlayUntil(visit, [](const standin::TableView& view) { return view.isMyTurn; });
    ShootAfter(visit, 1, "vip-expiry-table-before");
    // The limit of 200 seconds leaves room beyond the 120 that VIP was given. If the flag still
    // stands then, the tour fails instead of shooting the wrong state.
    if (!visit.run.WaitUntil([] { return !Account::isVIP; }, 200)) throw std::runtime_error{"VIP does not run out"};
    ShootAfter(visit, 1, "vip-expiry-table-after");
    // The notice is held back until the hand ends, so the round has to be played out before
    // waiting for it.
    harness::PlayUntil(visit, standin::Phase::RoundOver);
    visit.player.WaitFor("VipExpired", 5);
    ShootAfter(visit, 0.4, "vip-expiry-notice");
    visit.player.Tap("VipExpired/Close");
    // Called at the table, it takes the player out of the game; WaitForLobby then waits until
    // inGame is false and the menu takes clicks.
    MenuManager::LeaveLobby();
    harness::WaitForLobby(visit);
    ShootAfter(visit, 1, "vip-expiry-lobby-after");
}

void RealCards(Visit& visit) {
    // Only a name and an email are filled in, so the submit below meets a form with fields still
    // empty.
    visit.server.MakeMe(standin::Profile::Regular).deliveryDetails = {{"fullName", "Kaloyan Petrov"},
                                                                      {"email", "kaloyan@example.com"}};
    visit.server.config.realCardOffer = true;
    harness::SignIn(visit);
    Navigate(visit, "ToStore");
    // The first pack takes turns between its own look and the real cards': a few frames into each turn.
    ShootAfter(visit, 1.38, "real-card-offer-turning");
    // The pictures fall 1.38, 2.6 and 5.38 seconds after the store has come to rest, which puts
    // the two turning ones four seconds apart.
    ShootAfter(visit, 1.22, "real-card-offer");
    ShootAfter(visit, 2.78, "real-card-offer-turning-back");
    TapAndShoot(visit, "VipTab", "real-card-vip-offer");
    PopUps::OpenRealCardSubmitForm();
    ShootAfter(visit, 0.4, "real-card-form");
    TapAndShoot(visit, "RealCardForm/Submit", "real-card-form-incomplete");
    TapAndShoot(visit, "RealCardForm/country", "real-card-countries");
    visit.player.Tap("RealCardForm/Option");
    TapAndShoot(visit, "RealCardForm/Cancel", "real-card-cancel");
    // Both answers are raised straight on the form's listeners, so neither picture needs a
    // submitted form.
    RealCardFormListener::Call(&RealCardFormListener::OpenRealCardSubmitFormFail);
    ShootAfter(visit, 0.4, "real-card-refused");
    RealCardFormListener::Call(&RealCardFormListener::OpenRealCardSubmitFormSuccess);
    ShootAfter(visit, 0.4, "real-card-accepted");
}

void Videos(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    Navigate(visit, "ToFreeChips");
    ShootAfter(visit, 0.2, "free-chips");
    TapAndShoot(visit, "FreeChips/Video", "video");
    TapAndShoot(visit, "Sandbox/Finish", "free-chips-waiting");
    Navigate(visit, "FreeChips/Back");
    // Asks without waiting for a table, as EnterRoom would: what comes up here is the fast game
    // pop-up, and that wait would end in a throw.
    harness::AskForGame(visit, "fast");
    ShootAfter(visit, 0.4, "fast-game");
    FastGamePopup::instance->Init(9'000'000);
    ShootAfter(visit, 0.1, "fast-game-waiting");
    // Ends the waiting state set for the picture above, so that Watch can be tapped.
    FastGamePopup::instance->Init(0);
    visit.player.Tap("FastGame/Watch");
    TapAndShoot(visit, "Sandbox/Fail", "no-video");
}

const Tour packs{"store-packs", Packs};
const Tour discount{"store-discount", Discount};
const Tour vip{"store-vip", Vip};
const Tour vipExpiry{"vip-expiry", VipExpiry};
const Tour realCards{"store-real-cards", RealCards};
const Tour videos{"store-videos", Videos};

}  // namespace
}  // namespace orvenda::gallery
