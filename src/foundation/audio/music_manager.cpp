/*
 * Keeps one music player alive across scenes and applies the stored mute choice to it at creation.
 * Muting and the fade are separate: `ToggleMusic` sets the mute flag, while `PlayMusic` moves the
 * volume.
 */
#include "foundation/audio/music_manager.hpp"

#include "engine/audio_source.hpp"
#include "engine/tween.hpp"
#include "foundation/settings.hpp"
#include "foundation/singleton.hpp"

namespace orvenda {
namespace {

constexpr float kVolume = 0.75F;
constexpr float kFadeInTime = 5;
constexpr const char* kFadeInId = "volumeUp";

}  // namespace

void MusicManager::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    GetNode().SurviveSceneLoads();
    ToggleMusic(Settings::isMusicMuted);
}

void MusicManager::ToggleMusic(bool mute) {
    _refs.musicSource->mute = mute;
    Settings::SetMusicMute(mute);
}

void MusicManager::PlayMusic() {
    AudioSource& source = *_refs.musicSource;
    if (source.IsPlaying()) return;
    source.volume = 0;
    // A fade left from an earlier start would otherwise drive the same volume as the new one.
    tween::Kill(kFadeInId);
    tween::Field(source, source.volume, kVolume, kFadeInTime).Id(kFadeInId);
    source.clip = _refs.musicClip;
    source.Play();
}

}  // namespace orvenda
