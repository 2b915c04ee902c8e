/*
 * Builds a set of services that works in memory, for an engine to run on. Each call makes new
 * objects, so what one set records does not show up in another.
 */
#include "fakes/services.hpp"

#include "fakes/audio.hpp"
#include "fakes/device.hpp"
#include "fakes/network.hpp"
#include "fakes/sign_in.hpp"
#include "fakes/storage.hpp"
#include "fakes/window.hpp"
#include "platform/crash_service.hpp"
#include "platform/purchases.hpp"
#include "platform/push.hpp"
#include "platform/sandbox.hpp"
#include "platform/videos.hpp"

namespace orvenda::fakes {

platform::Services MakeServices() {
    platform::Services services;
    // The concrete type matters to tests: fakes::As casts back to it, and throws std::bad_cast if
    // another type stands here, such as a real window put in its place.
    services.window = std::make_unique<Window>();
    services.audio = std::make_unique<Audio>();
    services.files = std::make_unique<Files>();
    services.preferences = std::make_unique<Preferences>();
    services.secrets = std::make_unique<Secrets>();
    services.device = std::make_unique<Device>();
    services.http = std::make_unique<Http>();
    services.webSockets = std::make_unique<WebSockets>();
    services.pinger = std::make_unique<Pinger>();
    services.sandbox = std::make_unique<platform::Sandbox>();
    services.signIn = MakeSignInProviders();
    // From here on the platform's own unavailable variants serve, so there is no fake to cast to.
    services.push = std::make_unique<platform::UnavailablePushService>();
    services.crashService = std::make_unique<platform::UnavailableCrashService>();
    services.purchases = std::make_unique<platform::UnavailablePurchaseService>();
    services.videos = platform::MakeUnavailableVideos();
    return services;
}

}  // namespace orvenda::fakes
