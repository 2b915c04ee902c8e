#pragma once

#include "engine/pointer.hpp"
#include "engine/sprite.hpp"
#include "foundation/audio/audio_switch.hpp"

namespace orvenda {

class Image;

/// A mute button whose icon is dimmed and struck through while it is off, and dimmed while it is pressed.
class AudioToggle2 : public AudioSwitch, public PressHandler, public HoverHandler {
public:
    struct Refs {
        AudioType audioType = AudioType::Music;
        Ref<Image> buttonImage;
        Ref<Image> buttonImageChild;  ///< The tinted icon.
        Ref<Image> buttonImageLine;   ///< The line through it, on a node of its own.
        Sprite activeSprite;          ///< The pictures of `buttonImage`.
        Sprite inactiveSprite;
        Color activeColor;  ///< The icon's tints.
        Color inactiveColor;
    };

    explicit AudioToggle2(Refs refs) : AudioSwitch{refs.audioType}, _refs{std::move(refs)} {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void ShowState() override;
    void TintIcon() const;

    Refs _refs;
    bool _isDown = false;
    bool _inArea = false;
};

}  // namespace orvenda
