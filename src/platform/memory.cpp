/*
 * Reads memory figures from the allocator and the kernel, and steers when glibc hands free memory
 * back.
 */
#include "platform/memory.hpp"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace orvenda::platform {

std::size_t HeapBytesInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;  // Large blocks are mapped, and counted, apart.
}

std::size_t ResidentBytes() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> totalPages >> residentPages;
    // The second field of statm counts pages: 1000 of them at 4096 bytes make 4096000.
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

void KeepNoLargeBlocks() {
    constexpr int kLargeBlock = 1 << 20;
    // Setting a threshold also stops glibc from raising it by itself when a mapped block is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace orvenda::platform
