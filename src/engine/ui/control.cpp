/*
 * Folds pointer events and `interactable` into one shown state and signals when that changes. A
 * press or release shows at once, while hovering and a changed `interactable` wait for the next
 * late frame.
 */
#include "engine/ui/control.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"

namespace orvenda {

bool Control::IsInteractable() const {
    if (!interactable || !IsRunning()) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = IsInteractable();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ShowState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    _hovered = false;
}

void Control::OnLateFrame() {
    ShowState();
}

void Control::OnDisable() {
    _pressed = false;
    _hovered = false;
    // A control that has shown nothing yet stays silent.
    if (_shown) ShowState();
}

void Control::ShowState() {
    State state = interactable ? State::Normal : State::Disabled;
    if ((_pressed || _hovered) && IsInteractable()) state = _pressed ? State::Pressed : State::Hovered;
    // The new state is stored before the signal, so a handler that leads back here doesn't raise
    // it twice.
    if (std::exchange(_shown, state) != state) onStateChanged.Emit(state);
}

}  // namespace orvenda
