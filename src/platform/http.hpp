#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvenda::platform {

enum class HttpMethod : std::uint8_t { Get, Post, Put };

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  ///< Absolute; anything but http and https fails.
    std::vector<HttpHeader> headers;
    std::string body;
    std::chrono::milliseconds timeout{};  ///< For the whole transfer; zero leaves it to the client's own limit.
};

struct HttpResponse {
    long status = 0;  ///< 0 when no whole answer arrived.
    std::string body;
    std::string error;  ///< Why the transfer failed, if it did. A status of 400 or above is not such a failure.

    /// A network error, or a status of 400 or above.
    bool Failed() const { return !error.empty() || status >= 400; }
    /// What went wrong, in words; empty unless `Failed`.
    std::string ErrorText() const { return error.empty() && Failed() ? "HTTP/1.1 " + std::to_string(status) : error; }
};

/// Makes HTTP requests in the background.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Returns at once. `onDone` is called once, on any thread and possibly inside this call, unless the client is
    /// destroyed first.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;
};

}  // namespace orvenda::platform
