#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/main_thread.hpp"
#include "engine/routine.hpp"
#include "engine/signal.hpp"
#include "net/json.hpp"
#include "platform/http.hpp"

/// The one path that every request to the game server takes. Main thread only.
///
/// A path is under "/api/", unless it begins with a slash.
namespace orvenda::rest {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// How long a request may take as a whole, unless it sets a shorter time-out: a reply that trickles in fails too.
inline constexpr std::chrono::seconds kTimeLimit{30};

/// Under both, a network error, a status of 400 or above and a text that is not JSON are failures.
enum class Style : std::uint8_t {
    Plain,   ///< An empty reply is a failure too.
    Status,  ///< An empty reply is a success.
};

struct Request {
    platform::HttpRequest http;
    Style style = Style::Plain;
    bool logsReply = true;  ///< In development mode.

    Request WithHeader(std::string name, std::string value) &&;
};

struct Reply {
    bool ok = false;
    long status = 0;    ///< 0 when no answer arrived.
    std::string error;  ///< The HTTP client's words; may be empty even for a failure.
    std::string text;
    JsonNode json;
};

Request Form(std::string_view path, const Fields& fields, Style style);
Request Json(std::string_view path, const JsonNode& body);
Request JsonPut(std::string_view path, const JsonNode& body);
Request Query(std::string_view pathAndQuery, Style style);

/// Sends at once. The reply is parsed in the background, and need not be awaited.
Future<Reply> Send(const Request& request);

/// Sends, and lasts until `handle` has had the reply. If that throws, the failure is logged and goes no further.
Routine OnReply(Request request, std::function<void(const Reply&)> handle);
/// The same for a request whose failure is ignored.
Routine OnSuccess(Request request, std::function<void(const JsonNode&)> handle);

/// Raises a static signal through the main thread's queue.
template <class... Args, class... Values>
void Deliver(Signal<Args...>& signal, Values... values) {
    MainThread::Post([&signal, values...] { signal.Emit(values...); });
}

/// The address of the game server's socket for this token.
std::string SocketAddress(std::string_view jwt);

}  // namespace orvenda::rest
