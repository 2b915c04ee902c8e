/*
 * Opens and closes the ring of buttons by running scale, rotation and fade side by side. Showing
 * and hiding keep one order: first callback, changes to the neighbouring views, the awaited
 * unfolding, second callback. Both go through one coroutine, which also records the open state.
 */
#include "table/avatar_menu.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/account.hpp"
#include "table/timeout_counter.hpp"

namespace orvenda {
namespace {

constexpr float kDuration = 0.5F;
constexpr float kFoldedRotation = 90;
constexpr Color kDimmed{0.5F, 0.5F, 0.5F, 1};

}  // namespace

void AvatarMenu::OnCreate() {
    _refs.canvasGroup->alpha = 0;
    _refs.rectTransform->SetScale(0);
    _refs.rectTransform->rotation = kFoldedRotation;
}

void AvatarMenu::ToggleBazarState(bool on) {
    for (const Item& item : _refs.items) {
        item.button->interactable = !on;
        item.icon->color = on ? kDimmed : kWhite;
    }
}

Routine AvatarMenu::show(Action beforeShow, Action afterShow) {
    if (beforeShow) beforeShow();
    _refs.timeoutCounter->isAvatarMenuOpen = true;
    _refs.timeoutCounter->ScaleUpAvatar();
    _refs.username->Hide();
    if (Account::isVIP) _refs.ribbon->Hide();
    co_await Unfold(true);
    if (afterShow) afterShow();
}

Routine AvatarMenu::hide(Action beforeHide, Action afterHide) {
    if (beforeHide) beforeHide();
    _refs.timeoutCounter->isAvatarMenuOpen = false;
    _refs.timeoutCounter->ScaleDownAvatar();
    _refs.username->Show();
    if (Account::isVIP) _refs.ribbon->Show();
    co_await Unfold(false);
    if (afterHide) afterHide();
}

Routine AvatarMenu::Unfold(bool open) {
    // Set before the wait, so `IsOpen` gives the new state while the ring is still moving.
    _isOpen = open;
    // No press on the avatar button counts until the ring has come to rest.
    _refs.avatarButton->interactable = false;
    tween::Scale(*_refs.rectTransform, open ? 1.0F : 0.0F, kDuration);
    tween::Rotate(*_refs.rectTransform, open ? 0 : kFoldedRotation, kDuration);
    // Only the fade is awaited. It stands for all three tweens because they share `kDuration`.
    co_await tween::Fade(*_refs.canvasGroup, open ? 1 : 0, kDuration).Ease(ease::Linear);
    _refs.avatarButton->interactable = true;
}

}  // namespace orvenda
