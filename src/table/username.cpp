/*
 * Slides a name plate in and out and swaps it between two layouts that share one text node.
 * Creation records the resting positions, and both layouts slide to or from them whichever is on
 * show.
 */
#include "table/username.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr float kDuration = 0.5F;
constexpr float kBackgroundHideTime = 0.2F;
constexpr float kHiddenX = -500;

Tween Slide(Node& node, float x, float time) {
    tween::Kill(node);
    return tween::AnchoredX(node, x, time);
}

}  // namespace

void Username::OnCreate() {
    // The plates must still be at rest here, as `show` returns them to these values.
    _anchoredPositionX = _refs.regularViewRect->anchoredPosition.x;
    _backgroundAnchoredPositionX = _refs.completedBadgeViewBackgroundRect->anchoredPosition.x;
    SetState(State::Regular);
}

void Username::SetState(State state) {
    const bool isCompleted = state == State::BadgesCompleted;
    Node& plate = isCompleted ? *_refs.completedBadgeViewBackgroundRect : *_refs.regularViewRect;
    // The text moves into the plate about to be shown, since the other is switched off together
    // with its children.
    _refs.text->GetNode().SetParent(plate);
    _refs.completedBadgeViewRect->SetActive(isCompleted);
    _refs.regularViewRect->SetActive(!isCompleted);
}

void Username::SetNameText(std::string_view name) {
    _refs.text->SetText(name);
}

// Both layouts slide, so that a change of layout meanwhile leaves none stranded.

Routine Username::show(Action beforeShow, Action afterShow) {
    if (beforeShow) beforeShow();
    Slide(*_refs.completedBadgeViewBackgroundRect, _backgroundAnchoredPositionX, kDuration).Ease(ease::OutBack);
    Slide(*_refs.completedBadgeViewRect, _anchoredPositionX, kDuration).Ease(ease::OutBack);
    // Waiting for one slide is enough, as all three take the same time.
    co_await Slide(*_refs.regularViewRect, _anchoredPositionX, kDuration).Ease(ease::OutBack);
    if (afterShow) afterShow();
}

Routine Username::hide(Action beforeHide, Action afterHide) {
    if (beforeHide) beforeHide();
    Node& background = *_refs.completedBadgeViewBackgroundRect;
    // The background goes by its own width, so one 300 wide ends at -300, and it gets there in 0.2
    // seconds against its plate's 0.5.
    Slide(background, -background.Width(), kBackgroundHideTime);
    Slide(*_refs.completedBadgeViewRect, kHiddenX, kDuration);
    co_await Slide(*_refs.regularViewRect, kHiddenX, kDuration);
    if (afterHide) afterHide();
}

}  // namespace orvenda
