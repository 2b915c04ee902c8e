#pragma once

#include "engine/ui/control.hpp"

namespace orvenda {

/// A value from left to right, shown as a bar. It takes the pointer only when it is set up as interactable.
class Slider : public Control, public DragHandler {
public:
    struct Setup {
        Node* fill = nullptr;    ///< Spans its parent from the left up to the value, and is hidden at the minimum.
        Node* handle = nullptr;  ///< Is anchored at the value.
        float minValue = 0;
        float maxValue = 1;
        float value = 0;
        bool interactable = false;
    };

    explicit Slider(Setup setup);

    Signal<float> onValueChanged;

    float Value() const { return _setup.value; }
    /// Held to the range; not-a-number is the minimum.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() const;
    Setup _setup;
};

class Tween;
namespace tween {
Tween Slide(Slider& slider, float to, float time);
}  // namespace tween

}  // namespace orvenda
