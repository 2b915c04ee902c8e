#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvenda::platform {

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the top of the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// One font file. Its measures are in ems, so they hold at every size. Main thread only.
class Typeface {
public:
    /// A glyph can start at this many places within a pixel's width.
    static constexpr int kPhases = 4;

    virtual ~Typeface() = default;

    virtual bool Has(char32_t character) const = 0;
    virtual float CapHeight() const = 0;
    virtual float Advance(char32_t character) const = 0;
    /// What to add to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    /// The glyph at `pixelSize` to the em, its pen `phase / kPhases` of a pixel to the right. Empty for a blank.
    virtual Coverage Rasterise(char32_t character, float pixelSize, int phase) = 0;
};

/// Reads a TrueType file's bytes. Throws `std::runtime_error` for any others.
std::unique_ptr<Typeface> OpenTypeface(std::string bytes);

}  // namespace orvenda::platform
