/*
 * Starts the settings again and again over the same stored preferences and checks what is
 * recorded, read back or replaced by a default. `Restart` stands for a new launch of the app:
 * whatever a test stores or puts into the build settings has to be there before it. The results
 * are read from static members of `Settings`, from the preferences and from the debug console.
 */
#include "foundation/settings.hpp"

#include <thread>

#include "fakes/device.hpp"
#include "fakes/services.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/debug_console.hpp"
#include "foundation/language.hpp"
#include "platform/preferences.hpp"
#include "platform/push.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using AuthorizationType = Settings::AuthorizationType;

class SettingsTest : public EngineTest {
protected:
    // The build settings are global and outlive the test, so they are reset here lest a version or
    // development mode leak into the next one.
    ~SettingsTest() override { CurrentBuild() = {}; }

    void Restart() {
        run.Start();
        // Added below the survivors, not in the scene's own root. The services are kept, so
        // preferences written before the call are found again.
        Scenes::Current().Survivors().AddChild("Settings").Add<Settings>(Settings::Refs{});
        run.Frame();
    }

    platform::Preferences& stored = *run.services.preferences;
    fakes::Device& device = fakes::As<fakes::Device>(run.services.device);
};

TEST_F(SettingsTest, TheFirstStartRecordsItselfAndReadsTheDevice) {
    CurrentBuild().version = "4.5.6";
    Restart();
    EXPECT_EQ(stored.GetInt("firstRun"), 1);
    EXPECT_EQ(stored.GetString("version"), "4.5.6");
    EXPECT_FALSE(Settings::HasLanguage());
    EXPECT_EQ(Settings::osVersion, device.osRelease);
    EXPECT_EQ(Settings::deviceModel, device.model);
    EXPECT_EQ(Settings::deviceUniqueId, device.uniqueId);
    EXPECT_EQ(device.sleepTimeout, 30);
    EXPECT_THAT(DebugConsole::Messages(), testing::IsEmpty());

    Restart();
    // The flag tells of the latest start, not of the past: the second launch sets it back to 0.
    EXPECT_EQ(stored.GetInt("firstRun"), 0);
}

TEST_F(SettingsTest, ChoicesAreStoredUnderTheirKeysAndComeBack) {
    Restart();
    Settings::SetAuthType(AuthorizationType::Apple);
    Settings::SetMusicMute(true);
    Settings::SetLanguage("Bulgarian");
    // The number is what lies on devices, so it must not change when the enumeration does.
    EXPECT_EQ(stored.GetInt("authType"), 5);
    EXPECT_EQ(stored.GetInt("musicMuted"), 1);

    Restart();
    EXPECT_EQ(NameOf(Settings::authType), "Apple");
    EXPECT_TRUE(Settings::isMusicMuted);
    EXPECT_FALSE(Settings::isSoundMuted);
    EXPECT_EQ(currentLanguage, Language::Bulgarian);
}

TEST_F(SettingsTest, StrangeStoredValuesReadAsTheDefaults) {
    stored.SetString("language", "bulgarian");
    stored.SetInt("soundMuted", 2);
    // Besides values below and above the range, 258 is tried because it would turn into 2 if cut
    // to eight bits before the check.
    for (const int authType : {-1, 7, 258}) {
        stored.SetInt("authType", authType);
        Restart();
        EXPECT_EQ(Settings::authType, AuthorizationType::None) << authType;
    }
    EXPECT_EQ(currentLanguage, Language::English);
    // A language counts as chosen once something is stored, even if it cannot be recognised and
    // English is used.
    EXPECT_TRUE(Settings::HasLanguage());
    EXPECT_FALSE(Settings::isSoundMuted);
}

TEST_F(SettingsTest, DevelopmentModeKeepsItsOwnDeviceIdAndTheLatestMessages) {
    CurrentBuild() = {.devMode = true, .developmentDeviceId = "development"};
    Restart();
    EXPECT_EQ(Settings::deviceUniqueId, "development");
    EXPECT_THAT(DebugConsole::Messages(), testing::ElementsAre(device.osRelease));

    for (int line = 1; line <= 30; ++line) DebugConsole::Log(std::to_string(line));
    // With the line logged at the start there were 31 messages. The console keeps 30 and dropped
    // the oldest.
    EXPECT_EQ(DebugConsole::Messages().size(), 30U);
    EXPECT_EQ(DebugConsole::Messages().front(), "1");
}

TEST_F(SettingsTest, ThreadedPushServiceSuppliesItsUserId) {
    struct Push final : platform::PushService {
        bool Start(std::string_view applicationId, IdsListener onIds) override {
            // The listener is called on a foreign thread, which has ended before `Start` returns.
            // The extra frame after the restart lets the id reach the settings on the main thread.
            std::thread{onIds, "user of " + std::string{applicationId}, "token"}.join();
            return true;
        }
    };
    // Has to be in place before the restart, during which the service is started.
    run.services.push = std::make_unique<Push>();
    CurrentBuild().pushAppId = "app";
    Restart();
    run.Frame();
    EXPECT_EQ(Settings::OneSignalId, "user of app");
}

}  // namespace
}  // namespace orvenda
