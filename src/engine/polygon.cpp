#include "engine/polygon.hpp"

#include <cstring>

namespace orvenda {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

}  // namespace

std::uint64_t KeyOf(std::uint64_t revision, bool additive, std::span<const platform::Vertex> corners) {
    static_assert(sizeof(platform::Vertex) % sizeof(std::uint64_t) == sizeof(std::uint32_t));
    // The corners' bytes, position, colour and texture coordinates alike, a word at a time, mixed well only at the end.
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = Mix(revision, additive ? 1 : 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(corners.data());
    const size_t size = corners.size_bytes();
    size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        hash = (hash ^ word) * kOdd;
    }
    // A corner is five words of four bytes, so that at most one is left.
    std::uint32_t rest = 0;
    if (at < size) std::memcpy(&rest, bytes + at, sizeof rest);
    return Mix(hash, rest);
}

}  // namespace orvenda
