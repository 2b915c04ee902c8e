#pragma once

#include <memory>

namespace orvenda::platform {

class Audio;
class CrashService;
class Device;
class Files;
class HttpClient;
class Pinger;
class Preferences;
class PurchaseService;
class Sandbox;
class PushService;
class Secrets;
class WebSocketClient;
class Window;
struct SignInProviders;
struct VideoNetworks;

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
    std::unique_ptr<PushService> push;
    std::unique_ptr<CrashService> crashService;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WebSocketClient> webSockets;
    std::unique_ptr<Pinger> pinger;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<SignInProviders> signIn;
    std::unique_ptr<PurchaseService> purchases;
    std::unique_ptr<VideoNetworks> videos;
};

}  // namespace orvenda::platform
