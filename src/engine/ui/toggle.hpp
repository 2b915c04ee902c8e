#pragma once

#include <vector>

#include "engine/ui/control.hpp"

namespace orvenda {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a tap may switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> _toggles;
};

/// A control that a tap switches on or off.
class Toggle : public Control, public ClickHandler {
public:
    struct Setup {
        bool isOn = false;
        Node* mark = nullptr;  ///< Active while the toggle is on.
        ToggleGroup* group = nullptr;
    };

    Toggle() = default;
    explicit Toggle(Setup setup);

    /// Raised by a tap and by `SetOn`, when the value changes.
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _isOn = false;
    Node* _mark = nullptr;
    Handle<ToggleGroup> _group;
};

}  // namespace orvenda
