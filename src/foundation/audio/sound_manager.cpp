/*
 * Plays effects through two sources, one for single shots and one for the loop, which share a mute
 * state. Both kinds are looked up by name with `Find`. A loop is started by `PlayLoop` and wound
 * down by `PitchLoopSound`, which work on the same source.
 */
#include "foundation/audio/sound_manager.hpp"

#include "engine/audio_source.hpp"
#include "engine/tween.hpp"
#include "foundation/settings.hpp"
#include "foundation/singleton.hpp"

namespace orvenda {
namespace {

constexpr float kLoopFadeInTime = 1;

}  // namespace

void SoundManager::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    GetNode().SurviveSceneLoads();
    ToggleSfx(Settings::isSoundMuted);
}

void SoundManager::ToggleSfx(bool mute) {
    _refs.sfxSource->mute = mute;
    _refs.sourceLoop->mute = mute;
    Settings::SetSoundMute(mute);
}

void SoundManager::PlaySingle(std::string_view clipName) {
    if (const NamedAudioClip* row = Find(clipName)) _refs.sfxSource->PlayOneShot(row->clip, row->volume);
}

void SoundManager::PlayLoop(std::string_view clipName) {
    AudioSource& source = *_refs.sourceLoop;
    const NamedAudioClip* row = Find(clipName);
    // Checked before anything is touched, so an unknown name leaves the present loop running.
    if (!row || !source.IsEnabled()) return;
    tween::Kill(source);  // A wind-down still under way would stop the new loop.
    source.volume = 0;
    tween::Field(source, source.volume, 1, kLoopFadeInTime);
    // A wind-down leaves the pitch at or near 0, which would carry over to the new loop.
    source.pitch = 1;
    source.clip = row->clip;
    source.Play();
}

void SoundManager::PitchLoopSound(float time) {
    AudioSource& source = *_refs.sourceLoop;
    tween::Field(source, source.pitch, 0, time).Ease(ease::Linear).OnComplete([&source] { source.Stop(); });
}

// The first row of that name wins. The pointer leads into `_refs.clips` and holds while that table
// is unchanged.
const NamedAudioClip* SoundManager::Find(std::string_view clipName) const {
    for (const NamedAudioClip& row : _refs.clips) {
        if (row.name == clipName) return &row;
    }
    return nullptr;
}

}  // namespace orvenda
