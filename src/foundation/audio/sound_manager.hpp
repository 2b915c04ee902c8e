#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"

namespace orvenda {

class AudioSource;

/// The names of the effects.
namespace sfx {
inline constexpr std::string_view kButtonDown = "Button Down";
inline constexpr std::string_view kButtonUp = "Button Up";
inline constexpr std::string_view kSlideShort = "Slide Short";
inline constexpr std::string_view kPlayCard = "Play Card";
inline constexpr std::string_view kDealCards = "Deal Cards";
inline constexpr std::string_view kTooltipOpen = "Tooltip Open";
inline constexpr std::string_view kCounter = "Counter";
inline constexpr std::string_view kRecounter = "Recounter";
inline constexpr std::string_view kGenderChange = "Gender Change";
inline constexpr std::string_view kWheelClick = "Wheel Click";
inline constexpr std::string_view kWheelRotate = "Wheel Rotate";
}  // namespace sfx

/// One row of the table of effects.
struct NamedAudioClip {
    std::string_view name;
    std::string clip;
    float volume = 1;
};

/// Plays the effects, by name, and one looped effect. It lasts for the run and is created after `Settings`. A name that
/// is not in the table plays nothing.
///
///     SoundManager::instance->PlaySingle(sfx::kPlayCard);
class SoundManager : public Component {
public:
    struct Refs {
        std::vector<NamedAudioClip> clips;
        Ref<AudioSource> sfxSource;
        Ref<AudioSource> sourceLoop;
    };

    explicit SoundManager(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<SoundManager> instance;

    /// Mutes or unmutes all effects, and stores the choice.
    void ToggleSfx(bool mute);
    /// Plays an effect once, over whatever is playing.
    void PlaySingle(std::string_view clipName);
    /// Fades the looped effect in, at its normal pitch.
    void PlayLoop(std::string_view clipName);
    /// Winds the looped effect down to a stop over `time` seconds.
    void PitchLoopSound(float time);

private:
    void OnCreate() override;
    const NamedAudioClip* Find(std::string_view clipName) const;

    Refs _refs;
};

}  // namespace orvenda
