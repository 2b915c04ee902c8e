#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/run.hpp"

namespace orvenda::gallery {

/// Writes the screen to a PNG file, and says what is wrong with it: a text that overflows its box or lacks a glyph, a
/// logged exception, too many draw calls, or a picture drawn in part, frame by frame, that is not the whole one.
std::vector<std::string> Photograph(driver::Run& run, const std::filesystem::path& file);

}  // namespace orvenda::gallery
