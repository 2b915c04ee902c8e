#pragma once

#include <cstddef>

/// How much memory this process uses, in bytes.
namespace orvenda::platform {

/// What the allocator has handed out and not got back.
std::size_t HeapBytesInUse();
/// What is held in physical memory; 0 when the system does not tell.
std::size_t ResidentBytes();
/// Gives the allocator's free memory back to the system.
void ReleaseFreeMemory();

}  // namespace orvenda::platform
