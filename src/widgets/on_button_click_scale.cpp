/*
 * Swaps the node's scale on a press and afterwards restores the one recorded in `OnStart`.
 */
#include "widgets/on_button_click_scale.hpp"

#include "engine/node.hpp"

namespace orvenda {

void OnButtonClickScale::OnStart() {
    _startSize = _object->scale;
}

void OnButtonClickScale::OnPointerDown(const PointerEvent&) {
    if (!_startSize) return;
    _pressed = true;
    _object->scale = _pressedSize;
}

void OnButtonClickScale::Release() {
    // Both release and disabling end here, and without a press the scale stays untouched.
    if (std::exchange(_pressed, false)) _object->scale = *_startSize;
}

}  // namespace orvenda
