#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Localization_FastGamePopupInGame;

/// What follows a fast game in place of the offers: a notice whose one button leads to the lobby.
class FastGameEnd final : public Component {
public:
    struct Refs {
        Ref<Button> okButton;
        Ref<CanvasGroup> canvasGroup;
        Ref<Localization_FastGamePopupInGame> localization;  ///< Tells when the next one may be played.
    };

    explicit FastGameEnd(Refs refs) : _refs{refs} {}

    static inline Handle<FastGameEnd> instance;

    /// The red chips that a fast game costs.
    void SetCost(int cost) const;
    /// Fades in, and then hides the game's end behind it.
    void Show();
    /// Fades out, and then goes to the lobby.
    void Hide();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Refs _refs;
};

}  // namespace orvenda
