/*
 * Formats the details of a failure into one line of text and passes it to std::runtime_error,
 * which keeps its own copy. The string_view arguments therefore need to stay valid only until the
 * constructor returns.
 */
#include "net/exceptions.hpp"

#include <fmt/core.h>

namespace orvenda {

GetGameConfigRequestFailedWithException::GetGameConfigRequestFailedWithException(std::string_view message,
                                                                                 std::int64_t statusCode)
    : runtime_error(fmt::format("GetGameConfig request failed with exception . Message : {0} Status Code : {1}",
                                message, statusCode)) {}

// The message "timeout" with code 504 ends in "Message : timeout Status Code : 504".
BuyChipsRequestFailedException::BuyChipsRequestFailedException(std::string_view message, std::int64_t statusCode)
    : runtime_error(fmt::format("BuyChips request failed with exception. Message : {0} Status Code : {1}", message,
                                statusCode)) {}

GetFriendsPasswordFailedWithException::GetFriendsPasswordFailedWithException(std::string_view message,
                                                                             std::int64_t statusCode)
    : runtime_error(fmt::format("GetFriendsPassword request failed with exception . Message : {0} Status Code : {1}",
                                message, statusCode)) {}

// The frame is an argument and not part of the format string, so braces in it are copied as they
// are. Both parameters have one type, so swapping them still compiles.
WebsocketMessageException::WebsocketMessageException(std::string_view message, std::string_view frame)
    : runtime_error(fmt::format("Websocket message listener got exception. Error Message {} WebsocketMessage {}",
                                message, frame)) {}

FacebookLoginException::FacebookLoginException(std::string_view error)
    : runtime_error(fmt::format("Facebook Login failed with error {}", error)) {}

AppleLoginException::AppleLoginException(std::string_view error)
    : runtime_error(fmt::format("Apple Login failed with error {} ", error)) {}

}  // namespace orvenda
