#pragma once

#include "engine/camera.hpp"
#include "engine/geometry.hpp"

/// A component hears the pointer by also deriving from these. An event goes to the running components of the nearest
/// node, at or above the surface under the pointer, that has a handler of that kind.
namespace orvenda {

/// Positions are in canvas space.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the event before.
    Vec2 wheel;  ///< Notches; positive is right and away from the player.

    Vec2 WorldPressPosition() const { return Camera::CanvasToWorld(pressPosition); }
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when a drag takes the press away or input is switched off.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// Pressed and released on the same node, and no other node has taken the press as its drag.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Unlike the others, this reaches every node above the surface. A finger enters as it lands and leaves as it lifts.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// Some node's drag is released over this one.
    virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

}  // namespace orvenda
