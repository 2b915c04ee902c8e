/*
 * Gives each kind of failure its own type over std::runtime_error, so that code can tell them
 * apart by type. None adds a field: a status code or a frame can be read back only from the text
 * of what().
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

/// The connection's failure reports. They are built and handed to `ReportingService::Send`, never thrown.
namespace orvenda {

struct GetGameConfigRequestFailedWithException : std::runtime_error {
    GetGameConfigRequestFailedWithException(std::string_view message, std::int64_t statusCode);
};

struct BuyChipsRequestFailedException : std::runtime_error {
    BuyChipsRequestFailedException(std::string_view message, std::int64_t statusCode);
};

struct GetFriendsPasswordFailedWithException : std::runtime_error {
    GetFriendsPasswordFailedWithException(std::string_view message, std::int64_t statusCode);
};

struct WebsocketMessageException : std::runtime_error {
    WebsocketMessageException(std::string_view message, std::string_view frame);
};

struct FacebookLoginException : std::runtime_error {
    // Explicit, so that a string_view is not converted to a login failure by accident.
    explicit FacebookLoginException(std::string_view error);
};

struct AppleLoginException : std::runtime_error {
    explicit AppleLoginException(std::string_view error);
};

}  // namespace orvenda
