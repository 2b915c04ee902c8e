#include "fakes/services.hpp"

#include "fakes/audio.hpp"
#include "fakes/device.hpp"
#include "fakes/storage.hpp"
#include "fakes/window.hpp"

namespace orvenda::fakes {

platform::Services MakeServices() {
    platform::Services services;
    services.window = std::make_unique<Window>();
    services.audio = std::make_unique<Audio>();
    services.files = std::make_unique<Files>();
    services.preferences = std::make_unique<Preferences>();
    services.secrets = std::make_unique<Secrets>();
    services.device = std::make_unique<Device>();
    return services;
}

}  // namespace orvenda::fakes
