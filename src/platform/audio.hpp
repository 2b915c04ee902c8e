#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvenda::platform {

/// Names one playing of a clip. It is never used again, so it stays safe to pass after the clip has ended.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< The playing speed; 1 is normal.
    bool loop = false;
    bool operator==(const VoiceSettings&) const = default;
};

/// The sound output, which mixes any number of voices. Main thread only.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts the clip of that name over whatever is playing. A clip that cannot be read is logged and never plays.
    virtual VoiceId Play(std::string_view clip, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

/// Opens the default sound device, to play the files `<soundsFolder>/<clip>.wav`. Without a device all is silent.
std::unique_ptr<Audio> OpenAudio(const std::string& soundsFolder);

}  // namespace orvenda::platform
