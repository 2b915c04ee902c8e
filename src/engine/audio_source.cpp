/*
 * Turns the fields of a source into voices on the platform's audio output. The clip and the
 * one-shots share one list of voices, which `Start` adds to. Once a frame, `OnLateFrame` drops the
 * voices that have ended and sends the others their settings afresh.
 */
#include "engine/audio_source.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

platform::Audio& Output() {
    return *Platform().audio;
}

}  // namespace

AudioSource::AudioSource(Setup setup) : clip(std::move(setup.clip)), volume(setup.volume), loop(setup.loop) {}

void AudioSource::Play() {
    for (const Voice& voice : _voices) {
        // The entry stays in `_voices` until `OnLateFrame` finds that it no longer plays.
        if (!voice.isOneShot) Output().Stop(voice.id);
    }
    Start(clip, {});
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
    Start(name, {.volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
    for (const Voice& voice : _voices) Output().Stop(voice.id);
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices,
                               [](const Voice& voice) { return !voice.isOneShot && Output().IsPlaying(voice.id); });
}

void AudioSource::OnLateFrame() {
    std::erase_if(_voices, [](const Voice& voice) { return !Output().IsPlaying(voice.id); });
    for (const Voice& voice : _voices) Output().Adjust(voice.id, SettingsOf(voice));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Start(std::string_view name, Voice voice) {
    if (name.empty() || !IsEnabled() || !GetNode().IsActiveInHierarchy()) return;
    // `SettingsOf` can run before the id is known, as it reads only the scale and the one-shot
    // flag.
    voice.id = Output().Play(name, SettingsOf(voice));
    _voices.push_back(voice);
}

platform::VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
    // At volume 0.5, a one-shot of scale 0.5 gets 0.25, while the clip, whose scale stays 1, gets
    // 0.5.
    return {.volume = mute ? 0 : volume * voice.volumeScale, .pitch = pitch, .loop = loop && !voice.isOneShot};
}

}  // namespace orvenda
