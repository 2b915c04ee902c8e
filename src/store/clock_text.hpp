#pragma once

#include <cstdint>
#include <string>

namespace orvenda {

/// A wait as "HH:MM:SS", without its whole days and its fraction of a second. One that is over reads "00:00:00".
std::string ClockText(std::int64_t milliseconds);

}  // namespace orvenda
