#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/http.hpp"
#include "platform/web_socket.hpp"

/// The real network. Both clients verify the peer's certificate and host name, and do all their waiting, name lookup
/// included, on a thread of their own.
namespace orvenda::platform {

struct TransportOptions {
    /// A PEM file of roots to trust beside the system's; may be empty.
    std::string caFile;
    /// A longer reply fails its request.
    std::size_t maxReplyBytes = 8 << 20;
    /// A longer frame is dropped, and the connection goes on.
    std::size_t maxFrameBytes = 1 << 20;
    /// A transfer or a connection from which nothing comes for this long is given up.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds{20};
    /// A transfer that names no time-out of its own is given up after this long, however slowly its bytes come.
    std::chrono::milliseconds transferLimit = std::chrono::minutes{2};
    /// The pause before the connection that follows a failed or short-lived one.
    std::chrono::milliseconds retryPause = std::chrono::seconds{1};
    /// A connection that ends sooner than this was short-lived.
    std::chrono::milliseconds shortLife = std::chrono::seconds{5};
};

/// Follows redirects only for a GET without headers, so that no token travels to an address it was not meant for, and
/// never from https to http.
std::unique_ptr<HttpClient> MakeHttpClient(TransportOptions options = {});

/// Plain ws is accepted on loopback only.
std::unique_ptr<WebSocketClient> MakeWebSocketClient(TransportOptions options = {});

}  // namespace orvenda::platform
