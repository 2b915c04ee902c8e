/*
 * Replaces the global `new` and `delete` to count allocations separately for each thread.
 */
#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t count = 0;

}  // namespace

std::int64_t orvenda::bench::AllocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // `malloc(0)` may return null without having failed, so an empty request asks for one byte.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
