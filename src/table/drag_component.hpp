#pragma once

#include "engine/node.hpp"
#include "engine/pointer.hpp"

namespace orvenda {

/// Lets the player push its node aside. The node is back in its place each time it is shown.
class DragComponent : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override {
        GetNode().SetWorldPosition(GetNode().WorldPosition() + Camera::CanvasToWorld(event.delta));
    }

private:
    void OnCreate() override { _place = GetNode().anchoredPosition; }
    void OnEnable() override { GetNode().anchoredPosition = _place; }

    Vec2 _place;
};

}  // namespace orvenda
