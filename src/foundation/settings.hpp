#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// The player's stored choices and the device's facts. Creating it reads them and starts the push service, so it comes
/// before the sound, the music and the sign-in. It lasts for the run. Main thread only.
class Settings : public Component {
public:
    /// Stored as its number.
    enum class AuthorizationType : std::uint8_t { None, OK, FB, VK, Native, Apple, Guest };

    struct Refs {
        std::array<Sprite, 2> defaultAvatars;  ///< By gender.
    };

    explicit Settings(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<Settings> instance;

    static inline bool isSoundMuted = false;
    static inline bool isMusicMuted = false;
    static inline AuthorizationType authType = AuthorizationType::None;  ///< Of the last sign-in.
    static inline bool devMode = false;

    static inline std::string version;
    static inline std::string deviceUniqueId;
    static inline std::string osType = "android";  ///< On every system: the server relies on it.
    static inline std::string osVersion;
    static inline std::string deviceModel;
    static inline std::string OneSignalId;  ///< The push service's user id; empty until it reports one.

    /// Both carry the new muted state.
    static inline Signal<bool> onSoundChange;
    static inline Signal<bool> onMusicChange;

    static void SetLanguage(std::string_view lang);
    /// Whether the player has ever chosen a language.
    static bool HasLanguage();
    static void SetAuthType(AuthorizationType type);
    static void SetSoundMute(bool muted);
    static void SetMusicMute(bool muted);
    static void SetGuestAuthed();
    /// The picture of a player who has none. Any gender but 1 gives that of 0.
    static Sprite GetDefaultAvatar(int gender);

private:
    void OnCreate() override;

    Refs _refs;
};

/// The enumerator's name, as it travels to the server.
std::string_view NameOf(Settings::AuthorizationType type);

}  // namespace orvenda
