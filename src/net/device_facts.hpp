#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/settings.hpp"

namespace orvenda {

/// What the server is told of the device, both at sign-in and on the socket, in the order in which it travels.
inline std::vector<std::pair<std::string, std::string>> DeviceFacts() {
    return {{"device_version", Settings::osVersion},
            {"device_type", Settings::osType},
            {"device_model", Settings::deviceModel},
            {"game_version", Settings::version},
            {"onesignalId", Settings::OneSignalId}};
}

}  // namespace orvenda
