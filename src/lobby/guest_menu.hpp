#pragma once

#include "engine/component.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Button;
class Canvas;
class Image;
class InputField;
class Text;
class Toggle;

/// The guest form's two portraits, stacked like cards: the chosen one is pulled out and put in front.
class GuestGenderImageSwitcher final : public Component {
public:
    static constexpr int kFrontOrder = 5;
    static constexpr int kBackOrder = 4;
    static constexpr float kBackX = 31;
    static constexpr float kBackRotation = -13.393F;
    static constexpr Color kFrontTint = Color::Hex(0xF0C99C);
    static constexpr Color kBackTint{0.5F, 0.4F, 0.3F, 1};

    struct Figure {
        Ref<Canvas> canvas;  ///< On the node that moves.
        Ref<Image> image;
        Ref<Image> background;
        Ref<Node> shadow;
    };

    /// The man starts in front.
    struct Refs {
        Figure man, woman;
    };

    explicit GuestGenderImageSwitcher(Refs refs) : _refs{refs} {}

    bool IsMale() const { return _isMale; }
    void ToggleGender();

private:
    void OnShiftComplete() const;

    Refs _refs;
    bool _isMale = true;
};

/// The guest form, with a nickname and a gender, and the screen that confirms them. Neither is sent anywhere.
class GuestMenu final : public Component {
public:
    struct Refs {
        Ref<InputField> inputNickname;
        Ref<Button> buttonSubmit;
        Ref<Text> textIncorrect;
        Ref<Image> imageNicknameWarning;
        Ref<Toggle> femaleToggle;  ///< In one group with the male toggle.
        Ref<GuestGenderImageSwitcher> genderSwitcher;

        // The confirmation screen.
        Ref<Button> buttonYes;
        Ref<Text> textNickname;
        Ref<Image> imageAvatar;
        Sprite maleSprite;
        Sprite femaleSprite;
        Ref<Node> maleFigure;
        Ref<Node> femaleFigure;
    };

    explicit GuestMenu(Refs refs) : _refs{std::move(refs)} {}

private:
    void OnStart() override;
    /// Also shows or clears the error.
    bool IsNicknameCorrect() const;
    void Correct() const;

    Refs _refs;
};

}  // namespace orvenda
