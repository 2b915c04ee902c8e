#pragma once

#include "engine/component.hpp"
#include "engine/pointer.hpp"
#include "engine/signal.hpp"

namespace orvenda {

class Button;
class Image;
class Text;

/// A contract or doubling button of the bidding menu, with the marks that the bidding puts on it.
struct TalkButton {
    static constexpr Color kAvailableLabel{0.94F, 0.78F, 0.61F, 1};
    static constexpr Color kBlockedLabel{0.52F, 0.47F, 0.35F, 1};

    Button* button = nullptr;
    Node* blockedOverlay = nullptr;  ///< While it is shown, presses are refused.
    Node* takenOverlay = nullptr;    ///< The contract that stands, or a double that has been said.
    Text* label = nullptr;

    bool IsBlocked() const;
    bool IsTaken() const;
    void SetBlocked(bool blocked) const;
    void SetTaken(bool taken) const;

private:
    void ColourLabel() const;
};

/// Colours a contract button that is pressed once a bid has been sent.
class OnToggleDownSwitchColor_TalkPanel : public Component, public PressHandler {
public:
    struct Refs {
        Ref<Image> symbolImage;
        Ref<Image> circleImage;
        Ref<Image> circleImage2;
        Color symbolDefaultColor;
        Color circleDefaultColor;
        Color pressedColor;
        Color symbolToggledColor;
        Color circleToggledColor;
    };

    explicit OnToggleDownSwitchColor_TalkPanel(Refs refs) : _refs{refs} {}

    /// Set by a bid; the next press or release takes it.
    static inline bool canTalk = false;

    /// Gives every such button its default colours.
    static void ResetColors() { _onReset.Emit(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Paint(Color symbol, Color circles) const;

    static inline Signal<> _onReset;
    Refs _refs;
};

}  // namespace orvenda
