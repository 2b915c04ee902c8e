/*
 * Puts a `Server` behind a real port, for HTTP and WebSockets alike. `Serve` runs one event loop
 * on the calling thread, which accepts connections, ticks the server and handles every read and
 * write, so calls into the server never overlap and need no locks. Each `Connection` is a chain of
 * asynchronous operations, in which a handler starts the next one. It lives as long as one of them
 * is pending, and a handler that starts nothing lets it go.
 */
#include "standin/front/front.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace orvenda::standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kTick = 10ms;
// 65,536 bytes; a longer message fails the read, which disconnects the player.
constexpr std::size_t kLongestFrame = 64 << 10;

/// Behind one handler type, each of Beast's operations is compiled once and with a short name.
using OnDone = std::function<void(beast::error_code, std::size_t)>;

/// One TCP connection: requests and their replies in turn, until one of them makes it a WebSocket.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, tcp::socket socket) : _server(server), _stream(std::move(socket)) {}

    void ReadRequest() {
        // Emptied so that nothing of the last request remains. `_buffer` is kept, as it may
        // already hold the start of the next one.
        _request = {};
        http::async_read(_stream.next_layer(), _buffer, _request, Then(&Connection::OnRequest));
    }

private:
    OnDone Then(void (Connection::*next)(beast::error_code)) {
        // The handler holds a shared pointer, which keeps the connection alive until the operation
        // ends. This needs an owning `shared_ptr` to exist already, so it cannot be used in the
        // constructor.
        return [self = shared_from_this(), next](beast::error_code error, std::size_t) { (*self.*next)(error); };
    }

    void OnRequest(beast::error_code error) {
        // The client closed the connection between two requests, so there is nobody to answer.
        if (error == http::error::end_of_stream) return;
        if (error) return Reply({400, R"({"error":"not HTTP"})"}, false);
        if (beast::websocket::is_upgrade(_request)) return Upgrade();
        HttpRequest request{_request.method_string(), _request.target(), {}, _request.body()};
        for (const auto& header : _request) request.headers[header.name_string()] = header.value();
        Reply(_server.Handle(request), _request.keep_alive());
    }

    void Reply(HttpReply reply, bool keepAlive) {
        _reply = {};
        _reply.result(reply.status);
        _reply.set(http::field::content_type, reply.contentType);
        _reply.keep_alive(keepAlive);
        _reply.body() = std::move(reply.body);
        // Works out the content length, so it has to follow the body.
        _reply.prepare_payload();
        // The reply is a member because it must stay in place until the write is done.
        http::async_write(_stream.next_layer(), _reply, Then(&Connection::OnReplied));
    }

    void OnReplied(beast::error_code error) {
        if (!error && _reply.keep_alive()) ReadRequest();
    }

    void Upgrade() {
        // An operation is pending on it until it disconnects, so the server never calls one that is gone.
        _socket = _server.Connect(std::string{_request.target()},
                                  {[this](const std::string& frame) { Send(frame); }, [this] { Cut(); }});
        // The server judges the path and token before the handshake, so a refusal can still go out
        // as a plain HTTP reply.
        if (_socket == 0) return Reply({401, R"({"error":"wrong path or token"})"}, false);
        _stream.read_message_max(kLongestFrame);
        // The upgrade request has already been read off the stream, so it is handed over here.
        _stream.async_accept(_request, [self = shared_from_this()](beast::error_code error) { self->OnOpened(error); });
    }

    void OnOpened(beast::error_code error) {
        if (error) return _server.Disconnect(_socket);
        _isOpen = true;
        _buffer.clear();
        // Frames sent before the handshake ended are waiting. `Send` starts a write only for a
        // frame that finds the queue empty, so the first has to be started here.
        if (!_outbox.empty()) WriteFrame();
        ReadFrame();
    }

    void ReadFrame() { _stream.async_read(_buffer, Then(&Connection::OnFrame)); }

    void OnFrame(beast::error_code error) {
        // A close by the client, a broken connection and a call of `Cut` all end here, where the
        // server is told and no further read is started.
        if (error) return _server.Disconnect(_socket);
        _server.Receive(_socket, beast::buffers_to_string(_buffer.data()));
        _buffer.clear();
        ReadFrame();
    }

    void Send(const std::string& frame) {
        _outbox.push_back(frame);
        // Only one write may run at a time. A size of 1 means that none is running: of three
        // frames sent in a row the first starts writing, and `OnFrameWritten` takes up the others
        // in turn.
        if (_isOpen && _outbox.size() == 1) WriteFrame();
    }

    void WriteFrame() { _stream.async_write(asio::buffer(_outbox.front()), Then(&Connection::OnFrameWritten)); }

    void OnFrameWritten(beast::error_code error) {
        if (error) return Cut();
        // The write reads straight from the front of the queue, so the frame may go only now.
        // Adding to the end of a deque does not move it.
        _outbox.pop_front();
        if (!_outbox.empty()) WriteFrame();
    }

    void Cut() {
        beast::error_code ignored;
        // Closing makes the pending operation fail, and its handler then tells the server.
        _stream.next_layer().close(ignored);
    }

    Server& _server;
    // The `false` leaves out support for compressed messages. Plain HTTP goes through
    // `next_layer()`, below the WebSocket.
    beast::websocket::stream<tcp::socket, false> _stream;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    http::response<http::string_body> _reply;
    int _socket = 0;
    bool _isOpen = false;
    std::deque<std::string> _outbox;
};

void KeepAccepting(Server& server, tcp::acceptor& acceptor) {
    acceptor.async_accept([&](beast::error_code error, tcp::socket socket) {
        // Small frames then go out at once instead of being held back to be joined.
        if (!error) socket.set_option(tcp::no_delay{true}, error);
        if (!error) std::make_shared<Connection>(server, std::move(socket))->ReadRequest();
        // Accepting goes on after a failure too, so one bad connection does not stop the rest.
        KeepAccepting(server, acceptor);
    });
}

void KeepUpdating(Server& server, asio::steady_timer& timer) {
    server.Update();
    // Counted from the end of the update, so a slow one delays the next tick and the missed ones
    // do not pile up.
    timer.expires_after(kTick);
    timer.async_wait([&](beast::error_code) { KeepUpdating(server, timer); });
}

/// The library's own words for a failure name its sources; these name the port.
tcp::acceptor Listen(asio::io_context& loop, std::uint16_t port) {
    // Only programs on the same machine can connect.
    const tcp::endpoint endpoint{asio::ip::address_v4::loopback(), port};
    tcp::acceptor acceptor{loop};
    beast::error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Lets a restarted server bind while old connections on the port are still winding down. Each
    // step runs only if those before it succeeded, so `error` keeps the first failure.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address{true}, error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    const std::string named = "port " + std::to_string(port);
    if (error == asio::error::address_in_use) throw std::runtime_error{named + " is taken"};
    if (error) throw std::runtime_error{named + " cannot be had: " + error.message()};
    return acceptor;
}

}  // namespace

void Serve(Server& server, std::uint16_t port, const std::function<void(std::uint16_t)>& onReady) {
    asio::io_context loop{1};
    asio::signal_set signals{loop, SIGTERM, SIGINT};
    // Stopping the loop makes `run` return, and with it `Serve`.
    signals.async_wait([&](beast::error_code, int) { loop.stop(); });
    tcp::acceptor acceptor = Listen(loop, port);
    asio::steady_timer timer{loop};
    KeepAccepting(server, acceptor);
    KeepUpdating(server, timer);
    // The port is asked of the acceptor because with port 0 the system picks one. Listening has
    // already begun, so a client told of the port here can connect before the loop runs.
    onReady(acceptor.local_endpoint().port());
    loop.run();
}

}  // namespace orvenda::standin
