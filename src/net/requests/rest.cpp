/*
 * Builds the requests to the game server and turns its answers into `Reply` values. `Form`,
 * `Json`, `JsonPut` and `Query` go through `Make`, which sets the address and the time limit.
 * `Send` hands the request to the HTTP client, whose callback judges the answer in `Read` and
 * fulfils the future that `OnReply` awaits.
 */
#include "net/requests/rest.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/settings.hpp"
#include "net/from_any_thread.hpp"
#include "net/lumbermill.hpp"
#include "platform/services.hpp"

namespace orvenda::rest {
namespace {

using platform::HttpMethod;

// A blank is not in this set and becomes "%20", not "+": "a b&c" is sent as "a%20b%26c".
bool StandsInForm(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_' || c == '*';
}

/// The server reads the token as it stands, so only what would end it or break the address is escaped.
bool StandsInToken(char c) {
    // "%" stands, so a token that already holds escapes is not escaped twice. Bytes beyond ASCII
    // fail the test whether `char` is signed or not.
    return c > ' ' && c <= '~' && c != '#' && c != '&';
}

std::string Escaped(std::string_view text, bool (*stands)(char)) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps a byte above 0x7F from being formatted as a negative number: 0xC3 must
        // give "%C3".
        escaped += stands(c) ? std::string{c} : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

Request Make(HttpMethod method, std::string_view path, Style style, std::string body = {}) {
    const std::string url = fmt::format("{}{}{}", CurrentBuild().serverUrl, path.starts_with('/') ? "" : "/api/", path);
    return {.http = {.method = method, .url = url, .body = std::move(body), .timeout = kTimeLimit}, .style = style};
}

// A failed response returns before parsing, so its text is kept but `json` is left unset.
// Otherwise the style decides about an empty text, and the parser about any other.
Reply Read(platform::HttpResponse response, Style style) {
    Reply reply{.ok = !response.Failed(), .status = response.status, .error = response.ErrorText()};
    reply.text = std::move(response.body);
    if (!reply.ok) return reply;
    reply.json = JsonNode::Parse(reply.text);
    reply.ok = reply.text.empty() ? style == Style::Status : reply.json.Exists();
    if (!reply.ok) reply.error = reply.text.empty() ? "The reply is empty" : "The reply is not readable JSON";
    return reply;
}

}  // namespace

Request Request::WithHeader(std::string name, std::string value) && {
    http.headers.push_back({std::move(name), std::move(value)});
    return std::move(*this);
}

Request Form(std::string_view path, const Fields& fields, Style style) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escaped(name, StandsInForm) + '=' + Escaped(value, StandsInForm);
    }
    return Make(HttpMethod::Post, path, style, body).WithHeader("Content-Type", "application/x-www-form-urlencoded");
}

Request Json(std::string_view path, const JsonNode& body) {
    return Make(HttpMethod::Post, path, Style::Plain, body.Text()).WithHeader("Content-Type", "application/json");
}

Request JsonPut(std::string_view path, const JsonNode& body) {
    return Make(HttpMethod::Put, path, Style::Status, body.Text()).WithHeader("Content-Type", "application/json");
}

Request Query(std::string_view pathAndQuery, Style style) {
    return Make(HttpMethod::Get, pathAndQuery, style);
}

Future<Reply> Send(const Request& request) {
    Future<Reply> future;
    // Read here, on the caller's thread, because the callback runs in the background. It captures
    // the style and this flag by value, so `request` may be gone by then.
    const bool logs = request.logsReply && Settings::devMode;
    Platform().http->Send(request.http, [fulfil = FulfilFromAnyThread(future), style = request.style,
                                         logs](platform::HttpResponse response) {
        Reply reply = Read(std::move(response), style);
        if (logs && reply.ok) Lumbermill::Log(reply.json.IndentedText());
        fulfil(std::move(reply));
    });
    return future;
}

Routine OnReply(Request request, std::function<void(const Reply&)> handle) {
    const Reply reply = co_await Send(request);
    // An exception from the handler stops here, so a routine that awaits this one carries on.
    Guarded([&] { handle(reply); });
}

Routine OnSuccess(Request request, std::function<void(const JsonNode&)> handle) {
    return OnReply(std::move(request), [handle = std::move(handle)](const Reply& reply) {
        if (reply.ok) handle(reply.json);
    });
}

std::string SocketAddress(std::string_view jwt) {
    constexpr std::string_view kHttp = "http";
    std::string origin = CurrentBuild().serverUrl;
    // Only the first four letters are replaced, so "http" becomes "ws" and "https" becomes "wss".
    if (origin.starts_with(kHttp)) origin.replace(0, kHttp.size(), "ws");
    return fmt::format("{}/socket/socketcluster/?token={}", origin, Escaped(jwt, StandsInToken));
}

}  // namespace orvenda::rest
