/*
 * Fills the static settings once per run from the build, the device and the stored preferences,
 * and writes later changes back. OnCreate claims the instance first and then runs the steps in a
 * fixed order, as the device step depends on `devMode`. The mute setters change the static value,
 * tell the listeners and then store it, so other code can read the statics without touching the
 * preferences.
 */
#include "foundation/settings.hpp"

#include "engine/engine.hpp"
#include "engine/main_thread.hpp"
#include "engine/run_state.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/debug_console.hpp"
#include "foundation/language.hpp"
#include "foundation/singleton.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/push.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

// The keys under which values last from run to run. Renaming one would leave the values already
// stored under the old name unread.
constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kAuthTypeKey = "authType";
constexpr std::string_view kSoundMutedKey = "soundMuted";
constexpr std::string_view kMusicMutedKey = "musicMuted";
constexpr std::string_view kEverGuestKey = "everGuest";
constexpr std::string_view kFirstRunKey = "firstRun";
constexpr std::string_view kVersionKey = "version";

constexpr int kSleepTimeoutSeconds = 30;
// Indexed by the enumerator's number, so the order must match `AuthorizationType`. The length is
// also the bound for a stored number.
constexpr std::array<std::string_view, 7> kAuthorizationNames{"None", "OK", "FB", "VK", "Native", "Apple", "Guest"};

const RunReset resetSettings{
    Settings::isSoundMuted,   Settings::isMusicMuted, Settings::authType,    Settings::devMode,     Settings::version,
    Settings::deviceUniqueId, Settings::osVersion,    Settings::deviceModel, Settings::OneSignalId, currentLanguage};

platform::Preferences& Stored() {
    return *Platform().preferences;
}

void RecordRun() {
    // Writes 1 if the key has never been stored and 0 otherwise: the first run leaves 1, the
    // second and later ones 0.
    Stored().SetInt(kFirstRunKey, Stored().HasKey(kFirstRunKey) ? 0 : 1);
    Settings::version = CurrentBuild().version;
    Stored().SetString(kVersionKey, Settings::version);
}

void StartPushService() {
    const auto onIds = [](const std::string& userId, const std::string& /*pushToken*/) {
        // Posted so that the static is written on the main thread. The id is captured by value
        // because the reference need not outlive this callback.
        MainThread::Post([userId] { Settings::OneSignalId = userId; });
    };
    if (!Platform().push->Start(CurrentBuild().pushAppId, onIds)) log::Info("Push notifications are unavailable");
}

void SetUpDevice() {
    platform::Device& device = *Platform().device;
    Settings::osVersion = device.OsRelease();
    DebugConsole::Log(Settings::osVersion);
    Settings::deviceModel = device.Model();
    // Needs `devMode` to be set already.
    Settings::deviceUniqueId = Settings::devMode ? CurrentBuild().developmentDeviceId : device.UniqueId();
    device.SetSleepTimeout(kSleepTimeoutSeconds);
}

Settings::AuthorizationType StoredAuthType() {
    const int number = Stored().GetInt(kAuthTypeKey);
    // A number outside the list must not be cast to the enum: 6 gives Guest, while 7 or -1 gives
    // None.
    const bool isKnown = number >= 0 && number < std::ssize(kAuthorizationNames);
    return isKnown ? static_cast<Settings::AuthorizationType>(number) : Settings::AuthorizationType::None;
}

void ReadChoices() {
    Settings::isSoundMuted = Stored().GetInt(kSoundMutedKey) == 1;
    Settings::isMusicMuted = Stored().GetInt(kMusicMutedKey) == 1;
    Settings::authType = StoredAuthType();
    const bool isBulgarian = Stored().GetString(kLanguageKey) == NameOf(Language::Bulgarian);
    // Anything but the exact Bulgarian name, such as another language's name, ends as English.
    currentLanguage = isBulgarian ? Language::Bulgarian : Language::English;
}

}  // namespace

void Settings::OnCreate() {
    // A duplicate must stop before RecordRun, which would find the key present and turn the first
    // run's 1 into 0.
    if (!ClaimInstance(instance, *this)) return;
    GetNode().SurviveSceneLoads();
    devMode = CurrentBuild().devMode;
    RecordRun();
    StartPushService();
    SetUpDevice();
    ReadChoices();
}

void Settings::SetLanguage(std::string_view lang) {
    Stored().SetString(kLanguageKey, lang);
}

bool Settings::HasLanguage() {
    return Stored().HasKey(kLanguageKey);
}

void Settings::SetAuthType(AuthorizationType type) {
    authType = type;
    Stored().SetInt(kAuthTypeKey, static_cast<int>(type));
}

void Settings::SetSoundMute(bool muted) {
    isSoundMuted = muted;
    // Emitted after the assignment, so a handler that reads `isSoundMuted` finds the new value.
    onSoundChange.Emit(muted);
    Stored().SetInt(kSoundMutedKey, muted ? 1 : 0);
}

void Settings::SetMusicMute(bool muted) {
    isMusicMuted = muted;
    onMusicChange.Emit(muted);
    Stored().SetInt(kMusicMutedKey, muted ? 1 : 0);
}

void Settings::SetGuestAuthed() {
    Stored().SetInt(kEverGuestKey, 1);
}

Sprite Settings::GetDefaultAvatar(int gender) {
    // Needs a live instance, since the pictures belong to the component and not to the statics.
    return instance->_refs.defaultAvatars[gender == 1 ? 1 : 0];
}

std::string_view NameOf(Settings::AuthorizationType type) {
    return kAuthorizationNames.at(static_cast<std::size_t>(type));
}

}  // namespace orvenda
