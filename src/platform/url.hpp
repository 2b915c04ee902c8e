#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvenda::platform {

/// An absolute http, https, ws or wss address, taken apart.
struct Url {
    std::string scheme;  ///< In lower case.
    std::string host;    ///< An IPv6 address is without its brackets.
    std::uint16_t port = 0;
    std::string authority;  ///< The host, and the port if the address names one: the value of a Host header.
    std::string target;     ///< The path and the query.

    /// Nothing for another scheme, a malformed address, or one with blanks or control characters.
    static std::optional<Url> Parse(const std::string& text);

    bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
    bool IsWebSocket() const { return scheme == "ws" || scheme == "wss"; }
    /// Whether the host is this machine: "localhost" or a loopback address.
    bool IsLoopback() const;
};

}  // namespace orvenda::platform
