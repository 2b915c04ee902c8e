/*
 * Draws the mute state at once, without a slide. The pointer handlers keep two flags, and
 * `TintIcon` derives the icon's colour from them and from `IsOn`.
 */
#include "foundation/audio/audio_toggle2.hpp"

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {

void AudioToggle2::ShowState() {
    _refs.buttonImage->sprite = IsOn() ? _refs.activeSprite : _refs.inactiveSprite;
    _refs.buttonImageLine->GetNode().SetActive(!IsOn());
    TintIcon();
}

void AudioToggle2::TintIcon() const {
    // Leaving the area keeps `_isDown`, so sliding off restores the tint and sliding back dims the
    // icon again.
    const bool isHeld = _isDown && _inArea;
    _refs.buttonImageChild->color = IsOn() && !isHeld ? _refs.activeColor : _refs.inactiveColor;
}

void AudioToggle2::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    _inArea = true;
    TintIcon();
}

void AudioToggle2::OnPointerUp(const PointerEvent&) {
    _isDown = false;
    TintIcon();
}

void AudioToggle2::OnPointerEnter(const PointerEvent&) {
    _inArea = true;
    TintIcon();
}

void AudioToggle2::OnPointerExit(const PointerEvent&) {
    _inArea = false;
    TintIcon();
}

}  // namespace orvenda
