#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <utility>

#include "engine/clock.hpp"
#include "engine/node.hpp"

namespace orvenda {
namespace {

/// Units a second below which coasting ends.
constexpr float kRestingSpeed = 8;
/// A way shorter than this is gone in one step.
constexpr float kLastStep = 0.5F;
/// Rounding makes lengths waver by less than this.
constexpr float kSameLength = 0.01F;

// Rates a second: the higher, the sooner.
constexpr float kSpeedFollowingRate = 20;
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 24;

/// The share of the pointer's way that the content follows as it leaves its end.
constexpr float kGive = 0.55F;

/// The share of its way that something which closes in at `rate` goes in `seconds`.
float ShareGone(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far a pull beyond the end draws the content out: ever less, and never as far as `limit`.
float Stretch(float pull, float limit) {
    return pull * kGive * limit / (std::abs(pull) * kGive + limit);
}

float PullFor(float stretch, float limit) {
    return stretch * limit / (kGive * std::max(limit - std::abs(stretch), 1.0F));
}

}  // namespace

/// Where the content stands along the axis.
struct ScrollView::Extent {
    float view = 0;    ///< The view's length.
    float range = 0;   ///< How much longer the content is.
    float offset = 0;  ///< From 0 at the content's left or bottom end to `range` at the other.

    /// How far `at` lies beyond the nearer end.
    float Excess(float at) const { return at - std::clamp(at, 0.0F, range); }
};

ScrollView::ScrollView(Setup setup) : _setup(setup) {
    raycastTarget = true;
}

void ScrollView::OnCreate() {
    if (_setup.scrollbar) _setup.scrollbar->onValueChanged.Connect(*this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _wheelLeft.reset();
    StopMovement();
}

ScrollView::Extent ScrollView::Measure() const {
    const Axis axis = _setup.axis;
    const Node& content = Content();
    // Not by way of the canvas, since the view may be scaled to nothing while it appears.
    Rect bounds = content.LocalRect();
    for (const Node* node = &content; node && node != &GetNode(); node = node->Parent()) {
        const Vec2 position = node->LocalPosition();
        bounds = {bounds.min * node->scale + position, bounds.max * node->scale + position};
    }
    const Rect view = GetNode().LocalRect();
    const float spare = Along(axis, view.Size() - bounds.Size());
    // Short content rests where its pivot says: at the top, say, or in the middle.
    const float start = Along(axis, bounds.min) - std::max(spare, 0.0F) * Along(axis, content.pivot);
    return {.view = std::max(Along(axis, view.Size()), 1.0F),
            .range = spare < -kSameLength ? -spare : 0,
            .offset = Along(axis, view.min) - start};
}

void ScrollView::Move(float distance) {
    Content().anchoredPosition += OnAxis(_setup.axis, distance);
}

float ScrollView::NormalizedPosition() const {
    const Extent extent = Measure();
    if (extent.range == 0) return _setup.axis == Axis::Vertical ? 1 : 0;
    return extent.offset / extent.range;
}

void ScrollView::SetNormalizedPosition(float position) {
    Content().Arrange();
    const Extent extent = Measure();
    Move(extent.offset - Clamp01(position) * extent.range);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (_dragging) _wheelLeft.reset();  // The pointer takes over; the end of the glide must not end its drag.
    _dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const float pull = Along(_setup.axis, GetNode().ToCanvas().Inverse().Direction(event.delta));
    const Extent extent = Measure();
    float target = extent.offset - pull;
    if (_setup.movement == Movement::Elastic && !_wheelLeft) {
        const float stretch = extent.Excess(extent.offset);
        target += PullFor(stretch, extent.view) - stretch;
        target += Stretch(extent.Excess(target), extent.view) - extent.Excess(target);
    } else if (_setup.movement != Movement::Unrestricted) {
        target -= extent.Excess(target);
    }
    Move(extent.offset - target);
    _dragged += extent.offset - target;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!_wheelLeft) {
        if (_dragging) return;
        _wheelLeft = 0;
        _wheelPointer = event.position;
        Relay(&DragHandler::OnBeginDrag, {});
    }
    // Most wheels turn only one way, and must move a horizontal view too.
    const float notches = _setup.axis == Axis::Vertical ? -event.wheel.y : event.wheel.y - event.wheel.x;
    if (_wheelLeft && std::isfinite(notches)) *_wheelLeft += notches * _setup.wheelStep;
}

void ScrollView::Relay(void (DragHandler::*hook)(const PointerEvent&), Vec2 delta) {
    const PointerEvent event{.position = _wheelPointer, .pressPosition = _wheelPointer, .delta = delta};
    // By index, as a handler may add components.
    const auto& components = GetNode().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* handler = dynamic_cast<DragHandler*>(components[i].get());
        if (handler && components[i]->IsRunning()) Guarded([&] { (handler->*hook)(event); });
    }
}

void ScrollView::OnLateFrame() {
    const float seconds = Clock::Delta();
    if (_wheelLeft) {
        FollowWheel(seconds);
    } else if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        velocity = Lerp(velocity, OnAxis(_setup.axis, _dragged / seconds), ShareGone(kSpeedFollowingRate, seconds));
    }
    _dragged = 0;
    Report();
}

void ScrollView::FollowWheel(float seconds) {
    StopMovement();
    const bool isLast = std::abs(*_wheelLeft) < kLastStep;
    const float step = *_wheelLeft * (isLast ? 1 : ShareGone(kWheelRate, seconds));
    *_wheelLeft -= step;
    Relay(&DragHandler::OnDrag, GetNode().ToCanvas().Direction(OnAxis(_setup.axis, step)));
    if (!isLast) return;
    _wheelLeft.reset();
    Relay(&DragHandler::OnEndDrag, {});
}

void ScrollView::Coast(float seconds) {
    const Extent extent = Measure();
    const float excess = _setup.movement == Movement::Unrestricted ? 0 : extent.Excess(extent.offset);
    const bool isBeyond = std::abs(excess) > kSameLength;
    float speed = Along(_setup.axis, velocity);
    if (speed == 0 && !isBeyond) return;

    float way = 0;
    if (isBeyond && _setup.movement == Movement::Elastic) {
        // A critically damped spring, solved exactly so that it is the same at any frame rate.
        const float decay = std::exp(-kSpringRate * seconds);
        const float push = (speed - kSpringRate * excess) * seconds;
        const float left = (push - excess) * decay;
        const bool isHome = left * excess > 0 || std::abs(left) < kLastStep;
        way = isHome ? excess : excess + left;
        speed = isHome ? 0 : (speed - kSpringRate * push) * decay;
    } else {
        speed *= std::pow(_setup.decelerationRate, seconds);
        if (std::abs(speed) < kRestingSpeed) speed = 0;
        way = speed * seconds;
        if (const float over = extent.Excess(extent.offset - way); over != 0 && _setup.movement == Movement::Clamped) {
            way += over;
            speed = 0;
        }
    }
    Move(way);
    velocity = OnAxis(_setup.axis, speed);
}

void ScrollView::Report() {
    if (_setup.scrollbar) {
        const Extent extent = Measure();
        _setup.scrollbar->Show(NormalizedPosition(), extent.view / (extent.view + extent.range));
    }
    const float position = Along(_setup.axis, Content().anchoredPosition);
    if (std::exchange(_reportedPosition, position) != position) onValueChanged.Emit(NormalizedPosition());
}

}  // namespace orvenda
