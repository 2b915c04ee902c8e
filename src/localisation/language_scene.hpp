#pragma once

#include "engine/component.hpp"
#include "foundation/language.hpp"

namespace orvenda {

class Button;
class Image;

/// The scene in which the player chooses a language on the very first run. It leads to the loading scene.
class LanguageScene : public Component {
public:
    struct Refs {
        Ref<Image> black;  ///< Covers the scene as it comes and goes.
        Ref<Button> btnBulgarian;
        Ref<Button> btnEnglish;
    };

    explicit LanguageScene(Refs refs) : _refs{refs} {}

private:
    void OnCreate() override;
    void OnStart() override;
    void LanguageSeleceted(Language language);

    Refs _refs;
};

}  // namespace orvenda
