#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "platform/audio.hpp"

namespace orvenda {

/// Plays one clip, and any number of one-shots over it. A clip is named after its file, sounds/<name>.wav.
///
/// What is playing follows the fields every frame, so `tween::Field(source, source.volume, ...)` fades it. A source
/// that is disabled or inactive stops, and starts nothing.
class AudioSource : public Component {
public:
    struct Setup {
        std::string clip;
        float volume = 1;
        bool loop = false;
    };

    AudioSource() = default;
    explicit AudioSource(Setup setup);

    std::string clip;
    float volume = 1;   ///< From 0 to 1.
    float pitch = 1;    ///< The playing speed; 1 is normal.
    bool loop = false;  ///< Repeats `clip`; never the one-shots.
    bool mute = false;  ///< Plays on, unheard.

    /// Plays `clip` from its start.
    void Play();
    /// Plays a clip once, at `volumeScale` times the source's volume.
    void PlayOneShot(std::string_view name, float volumeScale = 1);
    /// Ends `clip` and the one-shots.
    void Stop();
    /// Whether `clip` is playing. Without a sound device nothing ever is.
    bool IsPlaying() const;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Voice {
        platform::VoiceId id = 0;
        float volumeScale = 1;
        bool isOneShot = false;
    };

    void Start(std::string_view name, Voice voice);
    platform::VoiceSettings SettingsOf(const Voice& voice) const;

    std::vector<Voice> _voices;
};

}  // namespace orvenda
