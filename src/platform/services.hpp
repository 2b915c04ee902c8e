#pragma once

#include <memory>

namespace orvenda::platform {

class Audio;
class Device;
class Files;
class Preferences;
class Secrets;
class Window;

/// The outside world, as one interface a concern. The app fills it with the real services and tests with fakes.
///
/// A service may use those above it here, which outlive it. Include the header of the one that you call.
struct Services {
    Services();
    Services(Services&&) noexcept;
    ~Services();

    std::unique_ptr<Window> window;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Files> files;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Secrets> secrets;
    std::unique_ptr<Device> device;
};

}  // namespace orvenda::platform
