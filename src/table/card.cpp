/*
 * Keeps the look and the pointer state of one card. Pointer events raise or lower its container,
 * and a press or a drop leads to `PlayCard`, which hands the card's id to `CardsManager`. The
 * colours follow from the trump mark, and whether the card lies face down is read from its back
 * image rather than from a flag of its own.
 */
#include "table/card.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "table/cards_manager.hpp"

namespace orvenda {
namespace {

constexpr float kRaiseHeight = 50;
constexpr float kRaiseTime = 0.1F;
constexpr Vec2 kRaisedSize{280, 800};

}  // namespace

void Card::OnCreate() {
    DisableShadows();
    SetBackImage(false);
}

bool Card::IsFaceDown() const {
    return _refs.backimage->IsEnabled();
}

void Card::SetActiveForPlay(bool playable) {
    interactable = playable;
    playable ? SetFreeColor() : SetBlockedColor();
}

void Card::SetFreeColor() {
    _refs.background->color = _isTrump ? _refs.trumpColor : _refs.simpleColor;
    _refs.foreground->color = _refs.simpleColor;
}

void Card::SetBlockedColor() {
    _refs.background->color = _refs.foreground->color = _isTrump ? _refs.trumpBlockedColor : _refs.simpleBlockedColor;
}

void Card::SetTrump(bool value) {
    _isTrump = value;
    SetFreeColor();
}

void Card::SetForBoard(float delay) {
    SetFreeColor();
    interactable = false;
    // A card from the hand still wears the play shadow and swaps it after the delay. A card
    // without it has nothing to wait for.
    if (_refs.shadows[kPlayShadow]->IsEnabled()) {
        tween::Call(*this, delay, [this] { SetBoardShadow(); });
    } else {
        EnableShadow(kBoardShadow, true);
    }
    SetBackImage(false);
}

void Card::SetPlayShadow() {
    DisableShadows();
    EnableShadow(kPlayShadow, true);
}

void Card::SetBoardShadow() {
    DisableShadows();
    EnableShadow(kBoardShadow, true);
}

void Card::DisableShadows() {
    // Stops a swap that `SetForBoard` has left waiting, which would otherwise bring the board
    // shadow back after a later change.
    tween::Kill(*this);
    for (Image* shadow : _refs.shadows) shadow->SetEnabled(false);
}

void Card::EnableShadow(Shadow shadow, bool active) {
    _refs.shadows[shadow]->SetEnabled(active);
}

void Card::SetBackImage(bool active) {
    _refs.backimage->SetEnabled(active);
    // A deck is many cards deep, and faces that nobody sees are not worth filling.
    _refs.background->SetEnabled(!active);
    _refs.foreground->SetEnabled(!active);
}

void Card::unselectCard() {
    tween::Kill(*_refs.container);
    tween::LocalY(*_refs.container, 0, kRaiseTime).Ease(ease::Linear);
    _refs.container->sizeDelta = kSize;
}

void Card::ResetCard() {
    // Also restores the free colours, so a blocked card does not carry its grey into the next
    // round.
    SetTrump(false);
    interactable = _entered = _played = false;
    tween::Kill(*_refs.container);
    _refs.container->SetLocalPosition({});
    _refs.container->sizeDelta = kSize;
}

void Card::OnPointerEnter(const PointerEvent&) {
    if (!CanBeChosen() || _played) return;
    tween::Kill(*_refs.container);
    tween::LocalY(*_refs.container, kRaiseHeight, kRaiseTime).Ease(ease::OutExpo);
    _refs.container->sizeDelta = kRaisedSize;
    _entered = true;
}

void Card::OnPointerExit(const PointerEvent&) {
    if (!interactable) return;
    // After a play the exit only clears the mark, so that the next entry can raise the card again.
    if (_played) {
        _played = false;
    } else {
        unselectCard();
    }
    _entered = false;
}

void Card::OnPointerDown(const PointerEvent&) {
    if (CanBeChosen()) PlayCard();
}

void Card::OnDrop(const PointerEvent&) {
    // `_entered` limits a drop to a card that the pointer has raised and not left since.
    if (CanBeChosen() && _entered) PlayCard();
}

void Card::PlayCard() {
    // The mark outlasts the loss of `interactable`. If the card becomes playable again under a
    // resting pointer, it is not raised until an exit clears the mark.
    _played = true;
    CardsManager::instance->CardSelected(Id());
}

}  // namespace orvenda
