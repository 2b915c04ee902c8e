/*
 * Writes the chip amounts with a plus sign, hides the friend row, and answers a click on the
 * friend button with half a turn of its plus.
 */
#include "store/free_chips_menu.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr float kPlusTurn = -180;
constexpr float kPlusTurnTime = 1;

}  // namespace

void FreeChipsMenu::OnStart() {
    _refs.friendGameobject->SetActive(false);
    // With the friend row gone, the video row moves to its parent's origin.
    _refs.videoGameobject->SetLocalPosition({});
    _refs.buttonFriend->onClick.Connect(*this, &FreeChipsMenu::OnFriend);
}

void FreeChipsMenu::SetChips(int videoChips, int inviteChips) const {
    _refs.textVideoChips->SetText('+' + std::to_string(videoChips));
    _refs.textInviteChips->SetText('+' + std::to_string(inviteChips));
}

void FreeChipsMenu::OnFriend() const {
    tween::RotateBy(*_refs.friendPlusRect, kPlusTurn, kPlusTurnTime).Ease(ease::InOutExpo);
}

}  // namespace orvenda
