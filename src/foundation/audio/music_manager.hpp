#pragma once

#include <string>

#include "engine/component.hpp"

namespace orvenda {

class AudioSource;

/// Plays the background music. It lasts for the run and is created after `Settings`.
class MusicManager : public Component {
public:
    struct Refs {
        Ref<AudioSource> musicSource;
        std::string musicClip;
    };

    explicit MusicManager(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<MusicManager> instance;

    /// Mutes or unmutes the music, and stores the choice.
    void ToggleMusic(bool mute);
    /// Starts the music with a slow fade, unless it is playing already.
    void PlayMusic();

private:
    void OnCreate() override;

    Refs _refs;
};

}  // namespace orvenda
