#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphic.hpp"
#include "engine/pointer.hpp"
#include "engine/signal.hpp"

namespace orvenda {

/// Something the player operates. While it is enabled its node's whole rectangle takes the pointer.
class Control : public Surface, public PressHandler, public HoverHandler {
public:
    enum class State : std::uint8_t { Normal, Hovered, Pressed, Disabled };

    Control() { raycastTarget = true; }

    /// False refuses input and shows the disabled look.
    bool interactable = true;
    /// Raised when the control starts and whenever its state changes; the look hangs on this. A canvas group that
    /// refuses input keeps its controls at `Normal`, so that a sliding panel does not flash grey.
    Signal<State> onStateChanged;

    /// `interactable`, running, and under no canvas group that refuses input.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void ShowState();

    std::optional<State> _shown;
    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace orvenda
