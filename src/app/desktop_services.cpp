/*
 * Opens the desktop's platform services and hands them over in one `Services` object. The window
 * size and data folder come from the flags, the rest of the choices from the build settings. Later
 * services are built on earlier ones, so the order of the assignments matters: files come before
 * preferences, and files and the window before the device.
 */
#include "app/desktop_services.hpp"

#include <filesystem>

#include "app/command_line.hpp"
#include "app/folders.hpp"
#include "foundation/build_settings.hpp"
#include "net/sign_in_providers.hpp"
#include "platform/audio.hpp"
#include "platform/crash_service.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/ping.hpp"
#include "platform/preferences.hpp"
#include "platform/push.hpp"
#include "platform/sandbox.hpp"
#include "platform/secrets.hpp"
#include "platform/transports.hpp"
#include "platform/window.hpp"
#include "store/simulated_services.hpp"

namespace orvenda {

platform::Services OpenDesktopServices(const BuildSettings& settings, const CommandLine& flags,
                                       const std::string& assetFolder) {
    using namespace platform;
    const std::string dataFolder = flags.dataFolder.empty() ? DefaultDataFolder() : flags.dataFolder;

    Services services;
    services.window = OpenWindow({.title = "Orvenda", .size = flags.windowSize});
    // A missing icon file counts as empty data, and the window gets an icon only if decoding gives
    // a picture.
    const auto icon = DecodePicture(ReadFile(assetFolder + "/icon.png").value_or(""));
    if (icon) services.window->SetIcon(*icon);
    services.files = OpenFiles(dataFolder);
    services.audio = OpenAudio(assetFolder + "/sounds");
    services.preferences = OpenPreferences(*services.files);
    // `canonical` throws for a path that does not exist, so the data folder must be there by now.
    services.secrets = OpenSecrets(std::filesystem::canonical(dataFolder));
    services.device = OpenDevice(*services.files, *services.window);
    services.push = std::make_unique<UnavailablePushService>();
    services.crashService = std::make_unique<UnavailableCrashService>();
    // `LoadBuildSettings` has copied this path from `--ca-file`; both clients must get the same
    // one to accept the same servers.
    services.http = MakeHttpClient({.caFile = settings.caFile});
    services.webSockets = MakeWebSocketClient({.caFile = settings.caFile});
    services.pinger = MakePinger();
    // Made in either mode, and before the simulated services below, which are given a reference to
    // it.
    services.sandbox = std::make_unique<Sandbox>();
    services.signIn = settings.sandbox ? MakeSimulatedSignIn(*services.sandbox, *services.secrets, *services.device)
                                       : MakeUnavailableSignIn(*services.device);
    services.purchases = settings.sandbox ? MakeSimulatedPurchases(*services.sandbox, *services.preferences)
                                          : std::make_unique<UnavailablePurchaseService>();
    services.videos = settings.sandbox ? MakeSimulatedVideos(*services.sandbox) : MakeUnavailableVideos();
    return services;
}

}  // namespace orvenda
