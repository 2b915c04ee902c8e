/*
 * Ties a button to one of the two mute settings. A click runs `Toggle`, which asks the matching
 * manager to mute or unmute; the settings signal then reaches `Follow`, which stores the state and
 * has the subclass draw it.
 */
#include "foundation/audio/audio_switch.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "foundation/audio/music_manager.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "foundation/settings.hpp"

namespace orvenda {

void AudioSwitch::OnStart() {
    const bool isSound = _audioType == AudioType::Sound;
    GetButton().onClick.Connect(*this, &AudioSwitch::Toggle);
    (isSound ? Settings::onSoundChange : Settings::onMusicChange).Connect(*this, &AudioSwitch::Follow);
    // The signal tells of changes, so the state at start-up has to be read here.
    Follow(isSound ? Settings::isSoundMuted : Settings::isMusicMuted);
}

// The change comes back to this switch as it does to all the others.
void AudioSwitch::Toggle() {
    // A switch that is on is audible, so its click must mute.
    const bool mute = _isOn;
    if (_audioType == AudioType::Sound) {
        SoundManager::instance->ToggleSfx(mute);
    } else {
        MusicManager::instance->ToggleMusic(mute);
    }
}

void AudioSwitch::Follow(bool muted) {
    _isOn = !muted;
    ShowState();
}

Button& AudioSwitch::GetButton() const {
    return *Handle<Button>{GetNode().Get<Button>()};
}

}  // namespace orvenda
