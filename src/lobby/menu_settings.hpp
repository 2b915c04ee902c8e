#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "foundation/language.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Image;

/// The lobby's settings: two panels that slide in from the sides over a dimmed screen. Its node starts inactive.
class MenuSettings final : public Component {
public:
    /// One flag of the language picker. The current language's opens the picker, and the other's chooses.
    struct LanguageButton {
        Ref<Button> button;
        Ref<CanvasGroup> canvasGroup;
    };

    struct Refs {
        Ref<Button> backgroundButton;
        Ref<Image> backgroundImage;
        Ref<Node> leftPanelRect;  ///< Open at anchored x 0, and closed by its own width outside.
        Ref<Node> rightPanelRect;
        LanguageButton english, bulgarian;
        Vec2 languageStartPosistion{-797, 0};  ///< The local position of both flags while the picker is closed.
        Vec2 languageSecondPosition{-547, 0};  ///< That of the other language's while it is open.
        CanvasGroup* languageList = nullptr;   ///< Optional: what lies under both flags while the picker is open.
        Ref<Button> logoutButton;
        Ref<Button> shopButton;
        Ref<Button> badgesButton;
        Ref<Button> chipsButton;
        Ref<Button> supportButton;
    };

    explicit MenuSettings(Refs refs) : _refs{refs} {}

    static inline Handle<MenuSettings> instance;

    static void OpenSettings();
    void closeSettings(bool withSound = true);

private:
    void OnCreate() override;
    void SlideTo(float outwards) const;
    void LeaveFor(const char* menuElement);

    const LanguageButton& CurrentFlag() const;
    const LanguageButton& OtherFlag() const;
    void OnFlag(Language language);
    void ShowCurrentFlag() const;
    void openLanguages();
    void closeLanguages();

    Refs _refs;
    bool _langOpened = false;
};

}  // namespace orvenda
