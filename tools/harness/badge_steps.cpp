/*
 * Opens the badges by way of the settings menu and claims one by tapping its button, with waits
 * for what slides.
 */
#include "harness/badge_steps.hpp"

#include "engine/tween.hpp"
#include "harness/lobby_steps.hpp"

namespace orvenda::harness {
namespace {

constexpr double kSettingsSlideTime = 0.6;

}  // namespace

void OpenBadges(Client& client) {
    client.player.TapWhenReady("ToSettings");
    // The settings menu slides in, and its Badges entry is tapped only after that.
    client.run.Wait(kSettingsSlideTime);
    Navigate(client, "SettingsMenu/Badges");
}

void ClaimBadge(Client& client, const std::string& badgeId) {
    const Node& list = driver::Player::Find("Board/List/Content");
    const std::string button = "Board/" + badgeId + "/Claim";
    // Both conditions count: a button can be in view while the list still moves, and the tap could
    // then miss it.
    if (!client.run.WaitUntil([&] { return !tween::IsTweening(list) && driver::Player::CanTap(button); })) {
        throw std::runtime_error{"Waited in vain to claim " + badgeId};
    }
    client.player.Tap(button);
}

}  // namespace orvenda::harness
