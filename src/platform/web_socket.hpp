#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvenda::platform {

/// What a WebSocket reports. All six must be set. They are called in order and one at a time, on the transport's
/// receive thread and never inside a call on the socket. They may call the socket back, though not destroy it.
struct WebSocketEvents {
    std::function<void()> onOpened;
    /// The server answered the opening with this HTTP status in place of the switch to a WebSocket, as one does for a
    /// token that it no longer knows. `onError` and `onClosed` follow.
    std::function<void(int status)> onDeclined;
    std::function<void(const std::string& reason)> onError;
    std::function<void()> onClosed;  ///< Ends every attempt, a failed one too.
    std::function<void(const std::string& text)> onText;
    std::function<void()> onBinary;
};

/// One connection, opened at most once. Every operation returns at once and is safe on any thread.
/// Destroying it closes it, and no event is delivered from then on.
class WebSocket {
public:
    enum class State : std::uint8_t { New, Connecting, Open, Closing, Closed };

    virtual ~WebSocket() = default;

    virtual State GetState() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Sends one text frame. Unless the socket is open the frame is dropped, and reported as an error.
    virtual void Send(std::string text) = 0;
};

/// Makes WebSockets, which must not outlive it.
class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;

    /// A socket for a ws or wss address, not yet opened.
    virtual std::unique_ptr<WebSocket> Create(std::string url, WebSocketEvents events) = 0;
};

}  // namespace orvenda::platform
