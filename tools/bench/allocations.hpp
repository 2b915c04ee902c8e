#pragma once

#include <cstdint>

namespace orvenda::bench {

/// How often this thread has called `new`.
std::int64_t AllocationCount();

}  // namespace orvenda::bench
