#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvenda::standin {

using Json = nlohmann::ordered_json;

/// Thrown at what a client sent; the client is told, and the server goes on.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& why, int httpStatus = 400) : std::runtime_error(why), status(httpStatus) {}

    int status;
};

/// Throws unless the text is JSON of modest depth.
Json Parse(std::string_view text);
/// Compact text, in which bytes that are not UTF-8 are replaced.
std::string Print(const Json& json);
/// A member that must be an integer of 32 bits.
int IntAt(const Json& object, const char* key);

}  // namespace orvenda::standin
