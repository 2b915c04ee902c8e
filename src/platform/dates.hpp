#pragma once

#include <cstdint>
#include <string>

namespace orvenda::platform {

/// The UTC day of a time in milliseconds since 1970, in the short form of the device's region.
std::string ShortDate(std::int64_t milliseconds);

}  // namespace orvenda::platform
