#include "engine/polygon.hpp"

#include "engine/digest.hpp"

namespace orvenda {

std::uint64_t KeyOf(std::uint64_t revision, bool additive, std::span<const platform::Vertex> corners) {
    // The corners' bytes, position, colour and texture coordinates alike.
    Digest digest{corners.size()};
    digest.Add(revision, additive ? 1 : 2);
    digest.AddBytes(corners.data(), corners.size_bytes());
    return digest.Value();
}

}  // namespace orvenda
