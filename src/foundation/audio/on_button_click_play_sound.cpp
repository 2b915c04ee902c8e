/*
 * Turns pointer events into button sounds, with `_pressed` telling a slide during a press from
 * plain hovering.
 */
#include "foundation/audio/on_button_click_play_sound.hpp"

#include "foundation/audio/sound_manager.hpp"

namespace orvenda {
namespace {

void Play(std::string_view clipName) {
    // Without a sound manager the button stays silent instead of failing.
    if (SoundManager::instance) SoundManager::instance->PlaySingle(clipName);
}

}  // namespace

void OnButtonClickPlaySound::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    Play(sfx::kButtonDown);
}

// Clearing the flag keeps later hovering silent.
void OnButtonClickPlaySound::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void OnButtonClickPlaySound::OnPointerEnter(const PointerEvent&) {
    if (_pressed) Play(sfx::kButtonDown);
}

void OnButtonClickPlaySound::OnPointerExit(const PointerEvent&) {
    if (_pressed) Play(sfx::kButtonUp);
}

}  // namespace orvenda
