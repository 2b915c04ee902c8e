// The only file of the client that includes Boost.Beast, which takes long to compile.
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/log.hpp"
#include "platform/name_lookup.hpp"
#include "platform/transports.hpp"
#include "platform/url.hpp"

namespace orvenda::platform {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Error = boost::system::error_code;
using State = WebSocket::State;
using PlainStream = websocket::stream<tcp::socket, false>;
using TlsStream = websocket::stream<asio::ssl::stream<tcp::socket>, false>;

/// How long a peer gets to answer our close frame.
constexpr auto kCloseTime = 1s;
/// How long quitting waits for the last frames to leave.
constexpr auto kQuitTime = 50ms;
// The most that one `async_read_some` may add, 65536 bytes. `Received` measures `_inbox` after
// each read, so the buffer passes `maxFrameBytes` by no more than this before it is cleared.
constexpr std::size_t kReadSize = 64 << 10;

/// What the connections of one client share. Only `io` and `options` may be used off the receive thread.
struct Network {
    const TransportOptions options;
    std::optional<asio::ssl::context> tls;
    // Shared by the client's connections, so one that fails early also holds back the next attempt
    // of the others. It starts at the clock's zero, long past, so the first attempt does not wait.
    Clock::time_point nextAttempt;
    // Declared last and so destroyed first: steps still queued, and the connections they keep
    // alive, go while `tls` and `options` still exist.
    asio::io_context io{1};

    /// Made at first need, because reading the system's roots takes a while.
    asio::ssl::context& Tls() {
        if (tls) return *tls;
        tls.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
        tls->set_verify_mode(asio::ssl::verify_peer);
        Error error;
        tls->set_default_verify_paths(error);
        // The file adds to the system's roots; it does not replace them.
        if (!options.caFile.empty()) tls->load_verify_file(options.caFile, error);
        // A failure is only logged. Verification stays on, so a server whose certificate leads to
        // no loaded root is refused in the TLS handshake.
        if (error) log::Error("The trusted roots cannot be read: " + error.message());
        return *tls;
    }
};

/// One connection from its first step to its last. The public operations are safe on any thread; everything else
/// happens on the receive thread, where each pending step keeps the connection alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // A malformed url does not throw; `LookUp` reports it through the events. No step may be
    // posted from here, because `shared_from_this` needs a `shared_ptr` that already owns the
    // object.
    Connection(Network& network, const std::string& url, WebSocketEvents events)
        : _network(network), _url(Url::Parse(url)), _events(std::move(events)), _timer(network.io) {}

    State GetState() const { return _state; }

    // Works from `New` alone: a second call does nothing, and a connection that has ended cannot
    // be opened again.
    void Open() {
        if (Advance(State::New, State::Connecting)) Post([this] { AwaitTurn(); });
    }

    // The order of the two tries matters, because the receive thread may move from `Connecting` to
    // `Open` at any moment. Either the first try wins and `Opened` then gives up, or the state is
    // already `Open` and the second try takes it.
    void Close() {
        if (Advance(State::Connecting, State::Closing)) Post([this] { Finish(); });
        if (Advance(State::Open, State::Closing)) Post([this] { BeginClosing(); });
    }

    void Send(std::string text) {
        // Checked on the caller's thread, but the error is raised on the receive thread like the
        // other events. The connection itself goes on unchanged.
        if (_state != State::Open) return Post([this] { Raise(&WebSocketEvents::onError, "The socket is not open"); });
        Post([this, text = std::move(text)]() mutable {
            // The close may have begun after the check above. Frames that come later are dropped,
            // so that they cannot put off the close frame.
            if (_closeWanted) return;
            _outbox.push_back(std::move(text));
            // The frame being written stays at the front until `Written`, so a length of one means
            // that no write is running. Beast allows one write at a time; with a longer queue,
            // `Written` starts the next.
            if (_outbox.size() == 1) WriteNext();
        });
    }

    /// Waits for the event that is running, if one is; there is none after it.
    void Silence() {
        // Must not be called from inside an event handler: `Raise` holds this mutex while the
        // handler runs, and it is not recursive.
        const std::scoped_lock lock{_eventsMutex};
        _events.reset();
    }

private:
    bool Advance(State from, State to) { return _state.compare_exchange_strong(from, to); }

    // Steps run one after another on the receive thread, in the order in which a caller posted
    // them. The captured `self` is what makes the bare `this` inside a step valid.
    void Post(std::function<void()> step) {
        asio::post(_network.io, [self = shared_from_this(), step = std::move(step)] { step(); });
    }

    /// What follows an operation: `next` if it succeeded, else the end of the connection.
    auto Then(void (Connection::*next)()) {
        return [self = shared_from_this(), next](Error error, auto&&...) {
            // `Finish` closes the socket, which makes the pending operations return with an error.
            // They arrive here and must not end the connection twice.
            if (self->_state == State::Closed) return;
            if (!error) return (self.get()->*next)();
            // A close by the peer, or any error while we are closing ourselves, is a normal end
            // and raises no `onError`.
            const bool expected = error == websocket::error::closed || self->_state == State::Closing;
            self->Finish(expected ? "" : error.message());
        };
    }

    template <class Event, class... Args>
    void Raise(Event WebSocketEvents::*event, const Args&... args) {
        // Held during the handler, so that `Silence` can wait for it to return. A standard
        // exception from the handler is logged, and the receive thread goes on.
        const std::scoped_lock lock{_eventsMutex};
        try {
            if (_events) ((*_events).*event)(args...);
        } catch (const std::exception& failure) {
            log::Write(log::Kind::Exception, failure.what());
        }
    }

    template <class Use>
    decltype(auto) WithStream(Use use) {
        return std::visit(use, *_stream);
    }

    tcp::socket& Socket() {
        return WithStream([](auto& stream) -> tcp::socket& { return boost::beast::get_lowest_layer(stream); });
    }

    void At(Clock::time_point time, std::function<void()> step) {
        // There is one timer, so setting a new time cancels the wait before it: a connection has a
        // single deadline at any moment.
        _timer.expires_at(time);
        _timer.async_wait([self = shared_from_this(), time, step = std::move(step)](Error error) {
            // A wait that had already expired cannot be cancelled, but it can see that it was replaced.
            if (!error && self->_timer.expiry() == time && self->_state != State::Closed) step();
        });
    }

    void ExpectAnswer() {
        At(Clock::now() + _network.options.silenceLimit, [this] { Finish("The server is silent"); });
    }

    void AwaitTurn() {
        At(_network.nextAttempt, [this] { LookUp(); });
    }

    void LookUp() {
        if (!_url || !_url->IsWebSocket()) return Finish("The address is not a valid ws or wss one");
        if (!_url->IsSecure() && !_url->IsLoopback()) return Finish("Plain ws is accepted on loopback only");
        // This one limit spans the lookup, the connecting, the TLS handshake and the upgrade; the
        // next is set by `Read` once the socket is open.
        ExpectAnswer();
        // The weak pointer lets an answer that comes after the end find nothing to do. Posting
        // brings the answer to the receive thread, whichever thread delivers it.
        _lookup.emplace(_url->host, [&io = _network.io, weak = weak_from_this()](std::vector<std::string> addresses) {
            asio::post(io, [weak, addresses = std::move(addresses)] {
                if (const auto self = weak.lock(); self && self->_state != State::Closed) self->Connect(addresses);
            });
        });
    }

    void Connect(const std::vector<std::string>& addresses) {
        std::vector<tcp::endpoint> endpoints;
        for (const std::string& address : addresses) {
            Error error;
            if (const auto ip = asio::ip::make_address(address, error); !error) endpoints.emplace_back(ip, _url->port);
        }
        if (endpoints.empty()) return Finish("The server's name is unknown");
        // The variant is filled only now, so `Socket` and `WithStream` must not be used before
        // this step.
        if (_url->IsSecure()) {
            _stream.emplace(std::in_place_type<TlsStream>, _network.io, _network.Tls());
        } else {
            _stream.emplace(std::in_place_type<PlainStream>, _network.io);
        }
        asio::async_connect(Socket(), endpoints, Then(&Connection::Secure));
    }

    void Secure() {
        Error ignored;
        // Small frames leave at once instead of waiting to be joined with later ones. A failure
        // costs only speed, so it is ignored.
        Socket().set_option(tcp::no_delay{true}, ignored);
        if (!_url->IsSecure()) return Upgrade();

        auto& tls = std::get<TlsStream>(*_stream).next_layer();
        Error isName;
        asio::ip::make_address(_url->host, isName);
        // Lets a server with several certificates choose the right one. The extension carries host
        // names only, so it is left out when the host parses as an IP address.
        if (isName) SSL_set_tlsext_host_name(tls.native_handle(), _url->host.c_str());
        // `verify_peer` alone checks the chain of trust; this also requires the certificate to be
        // for this host.
        tls.set_verify_callback(asio::ssl::host_name_verification{_url->host});
        tls.async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
    }

    void Upgrade() {
        WithStream([this](auto& stream) {
            stream.set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
                request.set(boost::beast::http::field::user_agent, "Orvenda");
            }));
            // Each message leaves as one frame instead of being split to fit the write buffer.
            stream.auto_fragment(false);
            stream.read_message_max(0);  // `Received` holds the limit without ending the connection.
            stream.async_handshake(_answer, _url->authority, _url->target,
                                   [this, then = Then(&Connection::Opened)](Error error) {
                                       // Comes before `then`, which ends the connection: the owner
                                       // hears `onDeclined` with the HTTP status first, then
                                       // `onError` and `onClosed`.
                                       if (error == websocket::error::upgrade_declined && _state == State::Connecting) {
                                           Raise(&WebSocketEvents::onDeclined, static_cast<int>(_answer.result_int()));
                                       }
                                       then(error);
                                   });
        });
    }

    void Opened() {
        // Fails when `Close` came first; the `Finish` it posted then ends the connection, and
        // `onOpened` is not raised.
        if (!Advance(State::Connecting, State::Open)) return;
        _openedAt = Clock::now();
        // Raised before the first read, so that it precedes any `onText`. The state is already
        // `Open`, so the handler may send.
        Raise(&WebSocketEvents::onOpened);
        Read();
    }

    void Read() {
        // While closing, the timer holds the deadline of `BeginClosing`, which a new read must not
        // extend.
        if (!_closeWanted) ExpectAnswer();
        WithStream([this](auto& stream) { stream.async_read_some(_inbox, kReadSize, Then(&Connection::Received)); });
    }

    void Received() {
        // Stays set through the remaining pieces of a long message. Each piece is cleared as it
        // comes, and the whole is dropped once its last piece is in.
        _oversized = _oversized || _inbox.size() > _network.options.maxFrameBytes;
        const bool complete = WithStream([](auto& stream) { return stream.is_message_done(); });
        // Messages that arrive while closing are read but not delivered; reading goes on because
        // the peer's close frame comes after them.
        if (complete && _state == State::Open) Deliver();
        if (complete || _oversized) _inbox.clear();
        if (complete) _oversized = false;
        Read();
    }

    void Deliver() {
        if (_oversized) return log::Error("A frame was dropped: it is too long");
        if (WithStream([](auto& stream) { return stream.got_binary(); })) return Raise(&WebSocketEvents::onBinary);
        const auto bytes = _inbox.cdata();
        Raise(&WebSocketEvents::onText, std::string(static_cast<const char*>(bytes.data()), bytes.size()));
    }

    void WriteNext() {
        if (_state == State::Closed) return;
        WithStream([this](auto& stream) {
            if (!_outbox.empty()) {
                // The buffer only points at the string, which must stay in place until `Written`.
                // Adding to the back of a deque does not move it.
                stream.async_write(asio::buffer(_outbox.front()), Then(&Connection::Written));
            } else if (_closeWanted) {
                stream.async_close(websocket::close_code::normal, Then(&Connection::Closed));
            }
        });
    }

    void Written() {
        _outbox.pop_front();
        WriteNext();
    }

    /// The frames sent before the close still leave, ahead of the close frame.
    void BeginClosing() {
        if (_state == State::Closed) return;
        _closeWanted = true;
        // Replaces the silence limit. The second covers the frames still queued as well as the
        // peer's answer.
        At(Clock::now() + kCloseTime, [this] { Finish(); });
        // With frames queued a write is running, and the chain through `Written` reaches the close
        // frame by itself.
        if (_outbox.empty()) WriteNext();
    }

    void Closed() { Finish(); }

    void Finish(const std::string& error = "") {
        // The exchange lets the first caller through and turns back later ones, so `onClosed` is
        // raised once.
        const State before = _state.exchange(State::Closed);
        if (before == State::Closed) return;
        _timer.cancel();
        _lookup.reset();
        // There is no stream yet if the connection ends before `Connect` has made one.
        if (Error ignored; _stream) Socket().close(ignored);

        const bool lasted = _openedAt && Clock::now() - *_openedAt >= _network.options.shortLife;
        // A connection that never opened, or lasted less than `shortLife`, delays the next
        // attempt. One closed by its owner does not, so it can be replaced at once.
        if (!lasted && before != State::Closing) _network.nextAttempt = Clock::now() + _network.options.retryPause;

        if (!error.empty()) Raise(&WebSocketEvents::onError, error);
        Raise(&WebSocketEvents::onClosed);
    }

    Network& _network;
    const std::optional<Url> _url;
    std::atomic<State> _state = State::New;
    std::mutex _eventsMutex;
    std::optional<WebSocketEvents> _events;

    asio::steady_timer _timer;
    std::optional<NameLookup> _lookup;
    std::optional<std::variant<PlainStream, TlsStream>> _stream;
    websocket::response_type _answer;  ///< To the opening request.
    std::optional<Clock::time_point> _openedAt;
    boost::beast::flat_buffer _inbox;
    bool _oversized = false;
    std::deque<std::string> _outbox;
    bool _closeWanted = false;
};

class BeastWebSocket final : public WebSocket {
public:
    explicit BeastWebSocket(std::shared_ptr<Connection> connection) : _connection(std::move(connection)) {}
    ~BeastWebSocket() override {
        // Silenced first, so that no handler, not even `onClosed`, runs after the destructor. The
        // connection lives on in its pending steps until the close is done.
        _connection->Silence();
        _connection->Close();
    }

    State GetState() const override { return _connection->GetState(); }
    void Open() override { _connection->Open(); }
    void Close() override { _connection->Close(); }
    void Send(std::string text) override { _connection->Send(std::move(text)); }

private:
    const std::shared_ptr<Connection> _connection;
};

class BeastWebSocketClient final : public WebSocketClient {
public:
    // Connections hold a plain reference to `_network`, so the client must outlive its sockets.
    explicit BeastWebSocketClient(TransportOptions options) : _network{.options = std::move(options)} {}
    ~BeastWebSocketClient() override {
        // Without the guard `run` returns as soon as no work is left, which ends the wait early.
        _work.reset();
        _receiveThread.wait_for(kQuitTime);
        // Abandons whatever is still pending. Without it the future's destructor, which waits for
        // the thread, would last as long as any connection stayed open.
        _network.io.stop();
    }

    std::unique_ptr<WebSocket> Create(std::string url, WebSocketEvents events) override {
        return std::make_unique<BeastWebSocket>(std::make_shared<Connection>(_network, url, std::move(events)));
    }

private:
    Network _network;
    asio::executor_work_guard<asio::io_context::executor_type> _work{_network.io.get_executor()};
    // Must stay the last member: the thread starts when the members it uses exist, and is waited
    // for before they are destroyed.
    std::future<void> _receiveThread = std::async(std::launch::async, [this] { _network.io.run(); });
};

}  // namespace

std::unique_ptr<WebSocketClient> MakeWebSocketClient(TransportOptions options) {
    return std::make_unique<BeastWebSocketClient>(std::move(options));
}

}  // namespace orvenda::platform
