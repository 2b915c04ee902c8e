#pragma once

#include <optional>

#include "engine/component.hpp"
#include "engine/pointer.hpp"

namespace orvenda {

/// Gives a node another scale for as long as the pointer presses this one.
class OnButtonClickScale : public Component, public PressHandler {
public:
    struct Refs {
        Ref<Node> object;
        Vec2 pressedSize{1, 1};
    };

    explicit OnButtonClickScale(Refs refs) : _object(refs.object), _pressedSize(refs.pressedSize) {}

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

private:
    void OnStart() override;
    /// A button that goes away under the finger hears no release.
    void OnDisable() override { Release(); }
    void Release();

    Node* _object;
    Vec2 _pressedSize;
    std::optional<Vec2> _startSize;
    bool _pressed = false;
};

}  // namespace orvenda
