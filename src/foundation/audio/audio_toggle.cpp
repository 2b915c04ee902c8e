/*
 * Slides the knob and track to the side that matches the mute state. `Toggle` locks the button,
 * the change comes back through `ShowState`, and `Settle` swaps the picture and unlocks the button
 * when the knob arrives.
 */
#include "foundation/audio/audio_toggle.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kKnobOnX = 80;
constexpr float kKnobOffX = 0;
constexpr float kTrackOnX = 70;
constexpr float kTrackOffX = -70;

}  // namespace

void AudioToggle::Toggle() {
    // Locked before the change is made, since the slide it sets off ends by unlocking.
    GetButton().interactable = false;
    AudioSwitch::Toggle();
}

void AudioToggle::ShowState() {
    tween::LocalX(*_refs.background, IsOn() ? kTrackOnX : kTrackOffX, _refs.time).Ease(_refs.ease);
    tween::LocalX(*_refs.handle, IsOn() ? kKnobOnX : kKnobOffX, _refs.time)
        .Ease(_refs.ease)
        .OwnedBy(*this)
        .OnComplete([this] { Settle(); });
}

void AudioToggle::Settle() {
    if (auto* buttonImage = _refs.handle->Get<Image>()) {
        buttonImage->sprite = IsOn() ? _refs.activeSprite : _refs.inactiveSprite;
    }
    GetButton().interactable = true;
}

}  // namespace orvenda
