/*
 * Hangs the services that outlast a single scene under one parent, each on its own child node. The
 * settings are created first because the sound and the music read them on creation. The sound and
 * music builders add their audio sources before the manager on the same node, since the manager is
 * given pointers to them.
 */
#include "scenes/lasting_objects.hpp"

#include "engine/assets.hpp"
#include "engine/audio_source.hpp"
#include "engine/node.hpp"
#include "foundation/account.hpp"
#include "foundation/audio/music_manager.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "foundation/event_system_manager.hpp"
#include "foundation/scene_flow/notification_manager.hpp"
#include "foundation/settings.hpp"

namespace orvenda {
namespace {

/// The recipes in assets/sounds set each effect's loudness.
std::vector<NamedAudioClip> Effects() {
    // `SoundManager` gets its clips from this list alone, so a new effect needs a row here that
    // pairs its `sfx` constant with its clip name.
    return {
        {sfx::kButtonDown, "button_down"}, {sfx::kButtonUp, "button_up"},       {sfx::kSlideShort, "slide_short"},
        {sfx::kPlayCard, "play_card"},     {sfx::kDealCards, "deal_cards"},     {sfx::kTooltipOpen, "tooltip_open"},
        {sfx::kCounter, "counter"},        {sfx::kRecounter, "recounter"},      {sfx::kGenderChange, "gender_change"},
        {sfx::kWheelClick, "wheel_click"}, {sfx::kWheelRotate, "wheel_rotate"},
    };
}

// Two sources keep a looping effect apart from the single ones, so that neither has to change the
// other's loop setting.
void BuildSound(Node& node) {
    auto& sfxSource = node.Add<AudioSource>();
    auto& sourceLoop = node.Add<AudioSource>({.loop = true});
    node.Add<SoundManager>({.clips = Effects(), .sfxSource = &sfxSource, .sourceLoop = &sourceLoop});
}

void BuildMusic(Node& node) {
    auto& musicSource = node.Add<AudioSource>({.loop = true});
    node.Add<MusicManager>({.musicSource = &musicSource, .musicClip = "music"});
}

}  // namespace

void BuildLastingObjects(Node& parent) {
    // The settings come first: the sound and the music apply the stored choices as they are created.
    parent.AddChild("Settings").Add<Settings>({.defaultAvatars = {Art("kit/avatar_man"), Art("kit/avatar_woman")}});
    BuildSound(parent.AddChild("SoundManager"));
    BuildMusic(parent.AddChild("MusicManager"));
    parent.AddChild("Account").Add<Account>();
    parent.AddChild("EventSystemManager").Add<EventSystemManager>();
    parent.AddChild("NotificationManager").Add<NotificationManager>();
}

}  // namespace orvenda
