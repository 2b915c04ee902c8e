#pragma once

#include "engine/component.hpp"
#include "engine/ease.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class Button;
class Text;

/// Pulses the lost-connection overlay's label for as long as the overlay is shown.
class LostConnectionUI final : public Component {
public:
    struct Refs {
        Ref<Text> connectingText;
        Color startColor;
        Color endColor;
        Easing animationCurve = ease::InOutSine;
    };

    explicit LostConnectionUI(Refs refs) : _refs{refs} {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Refs _refs;
};

/// Closes the maintenance overlay, back to the lobby.
class MaintenanceUI final : public Component {
public:
    struct Refs {
        Ref<Button> closeButton;
    };

    explicit MaintenanceUI(Refs refs) : _refs{refs} {}

    void OnClose() const;

private:
    void OnStart() override;

    Refs _refs;
};

/// The question before quitting the game.
class ExitPopUp final : public Component {
public:
    struct Refs {
        Ref<Button> buttonYes;
        Ref<Button> buttonNo;
    };

    explicit ExitPopUp(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;

    Refs _refs;
};

}  // namespace orvenda
