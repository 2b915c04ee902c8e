/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Presses,
 * drags and tweens all go through `SetValue`, which stores the held value, redraws, and raises the
 * signal last and only on a change, so that listeners find the slider up to date.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/run_state.hpp"
#include "engine/tweens.hpp"

namespace orvenda {

Slider::Slider(Setup setup) : _setup(setup) {
    raycastTarget = setup.interactable;
    SetValue(setup.value);
}

void Slider::SetValue(float value) {
    // The comparison is false for not-a-number, which so takes the minimum and never reaches
    // `std::min`.
    const float held = value > _setup.minValue ? std::min(value, _setup.maxValue) : _setup.minValue;
    const bool hasChanged = std::exchange(_setup.value, held) != held;
    Show();
    if (hasChanged) onValueChanged.Emit(held);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect rect = GetNode().LocalRect();
    if (!_setup.interactable || !IsInteractable() || rect.Size().x <= 0) return;
    const float x = GetNode().ToCanvas().Inverse()(event.position).x;
    SetValue(Lerp(_setup.minValue, _setup.maxValue, (x - rect.min.x) / rect.Size().x));
}

void Slider::Show() const {
    const float span = _setup.maxValue - _setup.minValue;
    // For a range of 20 to 60, a value of 30 gives 0.25. An empty range gives 0 instead of
    // dividing by zero.
    const float share = span > 0 ? Clamp01((_setup.value - _setup.minValue) / span) : 0;
    if (_setup.fill) {
        _setup.fill->anchorMax.x = share;
        _setup.fill->SetActive(share > 0);
    }
    if (_setup.handle) _setup.handle->anchorMin.x = _setup.handle->anchorMax.x = share;
}

Tween tween::Slide(Slider& slider, float to, float time) {
    // The starting value is read when the outer function is called, not when `Slide` is.
    return PerRun<Tweens>().Add(slider, time, [&slider, to] {
        return [&slider, from = slider.Value(), to](double progress) {
            slider.SetValue(std::lerp(from, to, static_cast<float>(progress)));
        };
    });
}

}  // namespace orvenda
