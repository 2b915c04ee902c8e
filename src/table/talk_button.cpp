/*
 * Marks the bidding buttons and colours the contract button being pressed. TalkButton keeps no
 * flags of its own: its state is read back from the overlays, so each setter switches its overlay
 * before the label is coloured. The press colours depend on canTalk, one flag shared by all such
 * buttons.
 */
#include "table/talk_button.hpp"

#include "engine/node.hpp"
#include "engine/run_state.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

const RunReset resetTalkPanel{OnToggleDownSwitchColor_TalkPanel::canTalk};

}  // namespace

bool TalkButton::IsBlocked() const {
    return blockedOverlay->IsActive();
}

bool TalkButton::IsTaken() const {
    return takenOverlay->IsActive();
}

void TalkButton::SetBlocked(bool blocked) const {
    blockedOverlay->SetActive(blocked);
    button->interactable = !blocked;
    ColourLabel();
}

void TalkButton::SetTaken(bool taken) const {
    takenOverlay->SetActive(taken);
    ColourLabel();
}

void TalkButton::ColourLabel() const {
    // Taken wins over blocked: a contract that is both has a white label.
    label->color = IsTaken() ? kWhite : IsBlocked() ? kBlockedLabel : kAvailableLabel;
}

void OnToggleDownSwitchColor_TalkPanel::OnCreate() {
    _onReset.Connect(*this, [this] { Paint(_refs.symbolDefaultColor, _refs.circleDefaultColor); });
}

void OnToggleDownSwitchColor_TalkPanel::OnPointerDown(const PointerEvent&) {
    // The exchange reads and clears the flag in one step. A press that uses it up leaves nothing
    // for the release, unless another bid sets it in between.
    if (!std::exchange(canTalk, false)) return;
    Paint(_refs.pressedColor, _refs.pressedColor);
    // Must follow Paint, which has just given this circle the pressed colour; the next Paint makes
    // it visible again.
    _refs.circleImage2->color = kClear;
}

void OnToggleDownSwitchColor_TalkPanel::OnPointerUp(const PointerEvent&) {
    if (!std::exchange(canTalk, false)) return;
    if (GetNode().Get<Button>()->IsEnabled()) {
        Paint(_refs.symbolToggledColor, _refs.circleToggledColor);
    } else {
        Paint(_refs.symbolDefaultColor, _refs.circleDefaultColor);
    }
}

void OnToggleDownSwitchColor_TalkPanel::Paint(Color symbol, Color circles) const {
    _refs.symbolImage->color = symbol;
    _refs.circleImage->color = _refs.circleImage2->color = circles;
}

}  // namespace orvenda
