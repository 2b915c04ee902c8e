/*
 * Takes the player from the launch through the lobby to a table, by taps and waits on what the
 * client shows. The steps build on each other: EnterRoom calls AskForGame, which calls CentreRoom,
 * which opens the cash games first. Await turns a wait that runs out into an exception naming what
 * was missing, so a step that returns has reached its state.
 */
#include "harness/lobby_steps.hpp"

#include <stdexcept>

#include "engine/ui/button.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "foundation/settings.hpp"
#include "lobby/menu_manager.hpp"

namespace orvenda::harness {
namespace {

using driver::Player;

constexpr double kSnapTime = 0.4;
constexpr int kMostTapsToARoom = 6;

void Await(Client& client, const std::string& what, const std::function<bool()>& holds) {
    if (!client.run.WaitUntil(holds)) throw std::runtime_error{"Waited in vain for " + what};
}

void OpenCashGames(Client& client) {
    if (MenuManager::instance->CurrentMenuElementName() != menu::kCashGames) Navigate(client, "ToCashGames");
}

// Children without a button are passed over. While the carousel moves no room's button runs, so a
// true result means that it rests.
bool IsAnyRoomOffered() {
    const Node& strip = Player::Find("CashGames/Strip");
    for (int i = 0; i < strip.ChildCount(); ++i) {
        const auto* button = strip.Child(i).Get<Button>();
        if (button && button->IsRunning()) return true;
    }
    return false;
}

}  // namespace

void SignIn(Client& client) {
    client.LaunchInto(scene::kMain);
    // Read after the launch, when the device may already have signed in by itself; then there is
    // no guest button to tap.
    if (Settings::authType == Settings::AuthorizationType::None) client.player.TapWhenReady("PlayAsGuest");
    WaitForLobby(client);
}

void WaitForLobby(Client& client) {
    // All three must hold: the login is gone, no game is on, and the menu takes clicks, which it
    // does not while it slides.
    Await(client, "the lobby", [] {
        return !Player::Find("Lobby/Login").IsActive() && !MenuManager::inGame && MenuManager::instance->CanClick();
    });
}

void Navigate(Client& client, std::string_view path) {
    client.player.TapWhenReady(path);
    WaitForLobby(client);
}

void CentreRoom(Client& client, std::string_view roomType) {
    OpenCashGames(client);
    // Without this wait the loop below would take a moving carousel for one that rests on another
    // room, and tap needlessly.
    Await(client, "the carousel to come to rest", IsAnyRoomOffered);
    const Node& tile = Player::Find("CashGames/Strip/" + std::string{roomType});
    for (int taps = 0; !tile.Get<Button>()->IsRunning(); ++taps) {
        // Checked before the tap, so six taps are made at most and a seventh is never tried.
        if (taps == kMostTapsToARoom) throw std::runtime_error{"The carousel does not reach " + tile.name};
        // Taps on the side where the tile lies: a tile at x = -300 gets a tap at -600, and the
        // strip moves towards it.
        client.player.TapAt({tile.WorldPosition().x < 0 ? -600 : 600, 0});
        client.run.Wait(kSnapTime);
    }
}

void AskForGame(Client& client, std::string_view roomType) {
    // The friends' button stands outside the strip, so there is nothing to centre.
    if (roomType == "friends") {
        OpenCashGames(client);
        client.player.Tap("CashGames/Friends");
    } else {
        CentreRoom(client, roomType);
        client.player.Tap("CashGames/Strip/" + std::string{roomType});
    }
}

void EnterRoom(Client& client, std::string_view roomType) {
    AskForGame(client, roomType);
    Await(client, "the table", [] { return MenuManager::inGame; });
}

void ClaimRewards(Client& client) {
    // The last in the tree is the one on top.
    for (auto chests = Player::FindAll("RewardPopup"); !chests.empty(); chests = Player::FindAll("RewardPopup")) {
        // A handle turns empty when its node is destroyed, which is how the last wait sees the
        // chest close. The claim reference must not be used after that.
        const Handle<Node> chest = chests.back();
        const Node& claim = *chest->Find("Panel/Claim");
        Await(client, "a chest to arrive", [&claim] { return Player::PointOn(claim).has_value(); });
        client.player.Tap(claim);
        Await(client, "a chest to close", [chest] { return !chest; });
    }
}

}  // namespace orvenda::harness
