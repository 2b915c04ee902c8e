#pragma once

#include "engine/component.hpp"

namespace orvenda {

/// Something that a node of the diagnostics menu opens. Its subscriptions and routines end when it is dismissed.
class HUDWidget : public Component {
protected:
    /// Once, as the widget opens.
    virtual void Initialize() {}
    /// Every frame.
    virtual void Draw() {}

private:
    void OnCreate() final { Initialize(); }
    void OnFrame() final { Draw(); }
};

}  // namespace orvenda
