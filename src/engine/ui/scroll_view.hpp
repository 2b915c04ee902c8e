#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/control.hpp"

namespace orvenda {

enum class Axis : std::uint8_t { Horizontal, Vertical };

/// The part of `v` that lies along `axis`.
constexpr float Along(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

/// The vector of `length` along `axis`.
constexpr Vec2 OnAxis(Axis axis, float length) {
    return axis == Axis::Horizontal ? Vec2{length, 0} : Vec2{0, length};
}

/// Shows and sets how far a scroll view has scrolled. Its handle spans a share of its parent.
class Scrollbar : public Control, public DragHandler {
public:
    struct Setup {
        Node* handle = nullptr;
        Axis axis = Axis::Vertical;
    };

    explicit Scrollbar(Setup setup);

    Signal<float> onValueChanged;

    /// 0 is the left or bottom end, 1 the other.
    float Value() const { return _value; }
    void SetValue(float value);
    /// Follows the view without raising the signal. The handle is hidden when `visibleShare` is 1.
    void Show(float value, float visibleShare);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float HandleShare() const;
    float ShareAt(Vec2 canvasPoint) const;

    Setup _setup;
    float _value = 0;
    float _share = 1;
    float _grip = 0;  ///< From the handle's lower end to the pointer, as a share of the track.
};

/// Moves `content` behind its node's rectangle along one axis, by dragging, coasting and the wheel. It does not cut
/// the content: a `Mask` does. Other drag handlers on the same node hear the same drags.
class ScrollView : public Surface, public DragHandler, public WheelHandler {
public:
    /// What happens at the content's ends.
    enum class Movement : std::uint8_t { Elastic, Clamped, Unrestricted };

    struct Setup {
        Node* content = nullptr;
        Axis axis = Axis::Vertical;
        Movement movement = Movement::Elastic;
        float decelerationRate = 0.135F;  ///< The share of the speed that is left after a second of coasting.
        /// Units a notch. The wheel reaches the node's other drag handlers as a short drag, so that they snap after it.
        float wheelStep = 140;
        Scrollbar* scrollbar = nullptr;
    };

    explicit ScrollView(Setup setup);

    Vec2 velocity;  ///< Content units a second; exactly zero at rest.
    /// Raised, with the normalised position, in each frame in which the content has moved, by whatever means.
    Signal<float> onValueChanged;

    Node& Content() const { return *_setup.content; }
    Axis GetAxis() const { return _setup.axis; }
    void StopMovement() { velocity = {}; }
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    struct Extent;
    Extent Measure() const;
    void Move(float distance);
    void FollowWheel(float seconds);
    void Coast(float seconds);
    void Report();
    void Relay(void (DragHandler::*hook)(const PointerEvent&), Vec2 delta);

    Setup _setup;
    bool _dragging = false;
    float _dragged = 0;               ///< In this frame.
    std::optional<float> _wheelLeft;  ///< The way still to go, while the wheel is dragging.
    Vec2 _wheelPointer;
    std::optional<float> _reportedPosition;
};

}  // namespace orvenda
