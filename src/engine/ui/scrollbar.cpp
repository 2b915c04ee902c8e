/*
 * Converts a scroll position into the anchors of a handle, and a pointer's position back into a
 * scroll position. Both ways in end in `Show`, which moves the handle silently; `SetValue` then
 * raises the signal as well. A press measures where on the handle it landed, and each later drag
 * takes that grip off again, so the handle does not jump under the pointer.
 */
#include <algorithm>

#include "engine/node.hpp"
#include "engine/ui/scroll_view.hpp"

namespace orvenda {
namespace {

/// However long the content, the handle stays large enough to be held.
constexpr float kLeastHandleLength = 88;

}  // namespace

Scrollbar::Scrollbar(Setup setup) : _setup(setup) {}

void Scrollbar::SetValue(float value) {
    Show(value, _share);
    // Also when the value seems the same: the content may have grown since it was shown.
    onValueChanged.Emit(Clamp01(value));
}

void Scrollbar::Show(float value, float visibleShare) {
    _value = Clamp01(value);
    _share = Clamp01(visibleShare);
    Node& handle = *_setup.handle;
    handle.SetActive(_share < 1);
    const float length = HandleShare();
    // The value runs over the room that the handle leaves free: at a length of 0.25, a value of 1
    // starts it at 0.75 and it ends at exactly 1.
    const float start = _value * (1 - length);
    const bool isHorizontal = _setup.axis == Axis::Horizontal;
    (isHorizontal ? handle.anchorMin.x : handle.anchorMin.y) = start;
    (isHorizontal ? handle.anchorMax.x : handle.anchorMax.y) = start + length;
}

float Scrollbar::HandleShare() const {
    const float track = Along(_setup.axis, _setup.handle->Parent()->Size());
    // The track counts as at least two least handles, so the minimum share is never above a half:
    // 88 / 880 = 0.1 on a long track, 88 / 176 = 0.5 on an empty one, without a division by zero.
    return std::max(_share, kLeastHandleLength / std::max(track, 2 * kLeastHandleLength));
}

float Scrollbar::ShareAt(Vec2 canvasPoint) const {
    const Node& track = *_setup.handle->Parent();
    const Rect rect = track.LocalRect();
    const float length = Along(_setup.axis, rect.Size());
    return length > 0 ? Along(_setup.axis, track.ToCanvas().Inverse()(canvasPoint) - rect.min) / length : 0;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const float length = HandleShare();
    _grip = ShareAt(event.position) - _value * (1 - length);
    if (_grip >= 0 && _grip <= length) return;
    // A press beside the handle takes it by its middle and brings it to the pointer at once.
    _grip = length / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The inverse of `Show`: a handle that fills the track has no travel to divide by.
    const float travel = 1 - HandleShare();
    if (IsInteractable() && travel > 0) SetValue((ShareAt(event.position) - _grip) / travel);
}

}  // namespace orvenda
