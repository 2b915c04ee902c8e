#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/bitmap.hpp"

namespace orvenda::atlas {

/// An SVG file, rasterised.
struct Picture {
    float width = 0, height = 0;   ///< Canvas units.
    std::array<float, 4> slice{};  ///< Nine-slice borders in canvas units: left, top, right, bottom.
    platform::Bitmap bitmap;       ///< Two pixels a unit, times the file's `data-resolution`.
};

/// Rasterises `svg` with rsvg-convert, unless `cache` holds the result for the same text already. Throws
/// `std::runtime_error` for a file that cannot be read or whose root attributes make no sense.
Picture LoadPicture(const std::filesystem::path& svg, const std::filesystem::path& cache);

/// Throws `std::runtime_error` on failure.
void Save(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvenda::atlas
