#pragma once

#include "engine/ease.hpp"
#include "engine/sprite.hpp"
#include "foundation/audio/audio_switch.hpp"

namespace orvenda {

/// A sliding mute switch. It takes no second tap while it slides.
class AudioToggle : public AudioSwitch {
public:
    struct Refs {
        AudioType audioType = AudioType::Music;
        Ref<Node> handle;      ///< The knob, with an `Image`. Its local x is 0 when off and 80 when on.
        Ref<Node> background;  ///< The track. Its local x is -70 when off and 70 when on.
        Sprite activeSprite;   ///< The knob's pictures.
        Sprite inactiveSprite;
        float time = 0.08F;
        Easing ease = ease::InOutCubic;
    };

    explicit AudioToggle(Refs refs) : AudioSwitch{refs.audioType}, _refs{std::move(refs)} {}

private:
    void Toggle() override;
    void ShowState() override;
    void Settle();

    Refs _refs;
};

}  // namespace orvenda
