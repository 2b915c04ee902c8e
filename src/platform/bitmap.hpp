#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda::platform {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The longest side of a picture that comes from outside.
inline constexpr int kMaxForeignPictureSide = 2048;

/// Reads a PNG or JPEG file's bytes. Gives nothing for any other bytes, and for a picture with a side above `maxSide`,
/// which is refused before memory is set aside for it. Safe on any thread.
std::optional<Bitmap> DecodePicture(std::string_view bytes, int maxSide = kMaxForeignPictureSide);

/// The picture made smaller by a whole factor, the least that brings both sides within `maxSide`; unchanged when they
/// are within it already. Safe on any thread.
Bitmap FitWithin(Bitmap picture, int maxSide);

/// The bytes of a PNG file. Safe on any thread.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace orvenda::platform
