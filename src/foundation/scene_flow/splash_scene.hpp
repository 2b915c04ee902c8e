#pragma once

#include "engine/component.hpp"

namespace orvenda {

class AudioSource;
class Image;

/// The first scene: the logo fades in to a short tune and is covered again. Then comes the language scene, or the
/// loading scene once a language has been chosen.
class SplashScene : public Component {
public:
    /// The three images start transparent.
    struct Refs {
        Ref<Image> splashImage;
        Ref<Image> textImage;
        Ref<Image> backgroundImage;    ///< Fades in last.
        Ref<AudioSource> soundSource;  ///< Holds the splash sound.
    };

    explicit SplashScene(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;

    Refs _refs;
};

}  // namespace orvenda
