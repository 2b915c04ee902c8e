#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvenda {

/// A digest of words, for telling apart what is drawn. Two runs of the same words have the same digest; two that differ
/// have the same only by chance, which for words as they come, not made to meet, is about one in 2^64, taken as never.
///
/// Each pair of words is folded through its 128-bit product with keys of its own place, so that pairs that change
/// places change the digest, and the products are summed. No product waits for another, so the processor works them
/// out side by side: a digest costs a few multiplications' time, not one after another for every word.
class Digest {
public:
    explicit Digest(std::uint64_t seed) : _sum(seed ^ kSeed) {}

    void Add(std::uint64_t first, std::uint64_t second) {
        _sum += Fold(first ^ _key, second ^ (_key ^ kOther));
        _key += kStep;
    }
    /// `size` bytes from `data`, two words at a time; a last pair that is short is filled with zeros, so that the
    /// caller takes the size in where runs of bytes that end in zeros may differ only in it.
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        constexpr size_t kPair = 2 * sizeof(std::uint64_t);
        size_t at = 0;
        for (; at + kPair <= size; at += kPair) Add(WordAt(bytes + at), WordAt(bytes + at + sizeof(std::uint64_t)));
        if (at == size) return;
        std::uint64_t rest[2] = {};
        std::memcpy(rest, bytes + at, size - at);
        Add(rest[0], rest[1]);
    }
    /// Every bit of the digest depends on every word taken in, and on how many pairs there were.
    std::uint64_t Value() const { return Fold(_sum ^ kEnd, _key); }

private:
    static constexpr std::uint64_t kSeed = 0x243F6A8885A308D3ULL;
    static constexpr std::uint64_t kFirstKey = 0x9E3779B97F4A7C15ULL;
    static constexpr std::uint64_t kOther = 0xD6E8FEB86659FD93ULL;
    static constexpr std::uint64_t kStep = 0xA0761D6478BD642FULL;
    static constexpr std::uint64_t kEnd = 0xE7037ED1A0B428DBULL;

    /// The two halves of the product of `a` and `b`, one over the other: every bit of either moves many of it.
    static std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
        __extension__ using Wide = unsigned __int128;
        const Wide product = static_cast<Wide>(a) * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }
    static std::uint64_t WordAt(const unsigned char* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }

    std::uint64_t _sum;
    std::uint64_t _key = kFirstKey;
};

}  // namespace orvenda
