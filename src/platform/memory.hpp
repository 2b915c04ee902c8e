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
/// From now on a large block goes back to the system as soon as it is freed. Left to itself, the allocator keeps the
/// room of a decoded picture for good, once for each thread that decoded one.
void KeepNoLargeBlocks();

}  // namespace orvenda::platform
