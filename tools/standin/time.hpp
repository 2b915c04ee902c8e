#pragma once

#include <chrono>
#include <functional>

namespace orvenda::standin {

using Duration = std::chrono::milliseconds;
/// Since 1970-01-01 UTC.
using Time = std::chrono::milliseconds;
using Clock = std::function<Time()>;

}  // namespace orvenda::standin
