#pragma once

#include <vector>

#include "platform/audio.hpp"

namespace orvenda::fakes {

/// A sound output that records what it is asked to play. A voice plays until it is stopped or a test ends it.
class Audio final : public platform::Audio {
public:
    struct Voice {
        std::string clip;
        platform::VoiceSettings settings;  ///< As last adjusted; a muted voice has volume 0.
        bool isPlaying = true;
    };

    std::vector<Voice> voices;  ///< Every voice so far, oldest first.

    /// The clips started so far, oldest first, muted ones included.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        clips.reserve(voices.size());
        for (const Voice& voice : voices) clips.push_back(voice.clip);
        return clips;
    }

    platform::VoiceId Play(std::string_view clip, const platform::VoiceSettings& settings) override {
        voices.push_back({std::string{clip}, settings});
        return voices.size();
    }
    void Adjust(platform::VoiceId voice, const platform::VoiceSettings& settings) override {
        if (IsPlaying(voice)) voices[voice - 1].settings = settings;
    }
    void Stop(platform::VoiceId voice) override {
        if (IsPlaying(voice)) voices[voice - 1].isPlaying = false;
    }
    bool IsPlaying(platform::VoiceId voice) const override {
        return voice >= 1 && voice <= voices.size() && voices[voice - 1].isPlaying;
    }
};

}  // namespace orvenda::fakes
