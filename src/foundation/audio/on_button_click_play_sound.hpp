#pragma once

#include "engine/component.hpp"
#include "engine/pointer.hpp"

namespace orvenda {

/// Gives the button on its node its sounds: one when it is pressed or the pressing pointer comes back onto it, another
/// when that pointer slides off.
class OnButtonClickPlaySound : public Component, public PressHandler, public HoverHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    /// A hidden button hears of no release.
    void OnDisable() override { _pressed = false; }

    bool _pressed = false;
};

}  // namespace orvenda
