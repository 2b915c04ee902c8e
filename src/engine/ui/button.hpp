/*
 * A control that turns pointer clicks into a signal while it accepts input.
 */
#pragma once

#include "engine/ui/control.hpp"

namespace orvenda {

class Button : public Control, public ClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Emit();
    }
};

}  // namespace orvenda
