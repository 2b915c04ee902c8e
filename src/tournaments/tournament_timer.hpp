#pragma once

#include <cstdint>

#include "engine/routine.hpp"

namespace orvenda {

class Text;

/// Writes the time left until `date`, in milliseconds since 1970, as "DD:HH:MM:SS" once a second, and ends when it has
/// come. Each text is that of the end of its second, so the last is "00:00:00:00", which is also all that a date past
/// writes.
Routine CountDownTo(std::int64_t date, Text* label);

}  // namespace orvenda
