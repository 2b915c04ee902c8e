#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class Button;
class Image;

/// The question before leaving a running game. Either answer closes it; the HUD hangs the leaving itself on Yes.
class SureLeave final : public Component {
public:
    struct Refs {
        Ref<Button> yesButton;
        Ref<Button> noButton;
        Ref<Image> fadeImage;  ///< The backdrop.
        Color fadeColor;
    };

    explicit SureLeave(Refs refs) : _refs{refs} {}

    static inline Handle<SureLeave> instance;

    static void Open();
    static void Close();

    Button& YesButton() const { return *_refs.yesButton; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Refs _refs;
};

}  // namespace orvenda
