/*
 * Pixel work on bitmaps of four bytes a pixel with straight alpha last. `Paste` puts a picture and
 * its repeated edges on a page, `Shrink` makes the smaller densities, and `Bleed` then colours
 * what is transparent. The latter two average through `Mix`, which weights colours by alpha so
 * that invisible pixels do not tint the result. `OpaqueInterior` only reads a picture, to find a
 * rectangle that hides what is under it.
 */
#include "atlas/pixels.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace orvenda::atlas {
namespace {

using platform::Bitmap;

constexpr size_t kChannels = 4;
constexpr size_t kAlpha = 3;

// Gives a const pointer for a const bitmap. Nothing checks the coordinates, so callers must keep
// them inside.
auto* PixelAt(auto& bitmap, int x, int y) {
    return bitmap.pixels.data() + (static_cast<size_t>(y) * bitmap.width + x) * kChannels;
}

/// A sum of premultiplied pixels.
struct Mix {
    // A pixel adds at most 255 * 255 = 65025, so 32 bits hold about 66,000 pixels.
    std::array<unsigned, kAlpha> colour{};
    unsigned alpha = 0;

    void Add(const std::uint8_t* pixel) {
        for (size_t c = 0; c < kAlpha; ++c) colour[c] += unsigned{pixel[c]} * pixel[kAlpha];
        alpha += pixel[kAlpha];
    }
    void WriteColour(std::uint8_t* pixel) const {
        // With nothing visible there is no colour to derive, and dividing would fail, so the pixel
        // keeps what it has.
        if (alpha == 0) return;
        for (size_t c = 0; c < kAlpha; ++c) pixel[c] = static_cast<std::uint8_t>((colour[c] + alpha / 2) / alpha);
    }
};

Mix MixOf(const Bitmap& bitmap, int left, int top, int side) {
    Mix mix;
    // Clips the square to the bitmap, so callers may start at -1 or run past the edge.
    for (int y = std::max(top, 0); y < std::min(top + side, bitmap.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + side, bitmap.width); ++x) mix.Add(PixelAt(bitmap, x, y));
    }
    return mix;
}

}  // namespace

Bitmap Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(kChannels * width * height)};
}

void Paste(const Bitmap& picture, const Cell& cell, Bitmap& page) {
    for (int y = 0; y < cell.height; ++y) {
        // In a cell with a gutter of 6, rows 0 to 6 all read source row 0, and rows past the
        // picture read its last. The picture must not be empty, as the clamp needs a valid range.
        const int sourceY = std::clamp(y - cell.gutter, 0, picture.height - 1);
        for (int x = 0; x < cell.width; ++x) {
            const int sourceX = std::clamp(x - cell.gutter, 0, picture.width - 1);
            std::memcpy(PixelAt(page, cell.x + x, cell.y + y), PixelAt(picture, sourceX, sourceY), kChannels);
        }
    }
}

Bitmap Shrink(const Bitmap& source, int factor) {
    if (factor == 1) return source;
    Bitmap result = Blank(source.width / factor, source.height / factor);
    const auto count = static_cast<unsigned>(factor * factor);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const Mix mix = MixOf(source, x * factor, y * factor, factor);
            std::uint8_t* pixel = PixelAt(result, x, y);
            mix.WriteColour(pixel);
            // Alpha is averaged over all pixels of the square, unlike the colour: alphas 255, 0, 0
            // and 0 give (255 + 2) / 4 = 64.
            pixel[kAlpha] = static_cast<std::uint8_t>((mix.alpha + count / 2) / count);
        }
    }
    return result;
}

Cell OpaqueInterior(const Bitmap& picture, int cell) {
    const int columns = picture.width / cell, rows = picture.height / cell;
    // For each column, how many squares up from the current row are opaque; the largest rectangle then stands on the
    // current row, in the way of the largest rectangle under a histogram.
    std::vector<int> heights(static_cast<size_t>(columns) + 1);
    // Columns whose heights strictly increase, each waiting for a lower column to end its
    // rectangle.
    std::vector<int> rising;
    Cell best{0, 0, 0, 0, 0};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            bool isOpaque = true;
            for (int y = row * cell; y < (row + 1) * cell && isOpaque; ++y) {
                const std::uint8_t* pixel = PixelAt(picture, column * cell, y);
                for (int x = 0; x < cell && isOpaque; ++x) isOpaque = pixel[x * kChannels + kAlpha] == 255;
            }
            auto& height = heights[static_cast<size_t>(column)];
            // One opaque square extends the run from the row above; one that is not starts it
            // afresh.
            height = isOpaque ? height + 1 : 0;
        }
        rising.clear();
        // Runs one column past the end. The height there stays 0, which empties the stack and so
        // closes every open rectangle.
        for (int column = 0; column <= columns; ++column) {
            const int height = heights[static_cast<size_t>(column)];
            while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<size_t>(rising.back())];
                rising.pop_back();
                // The rectangle reaches back to just after the next lower column. For heights 2,
                // 3, 1, column 2 closes a 1 by 3 rectangle at column 1, then a 2 by 2 one at
                // column 0.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((column - left) * top > best.width * best.height)
                    best = {left, row + 1 - top, column - left, top, 0};
            }
            rising.push_back(column);
        }
    }
    if (best.width <= 2 || best.height <= 2) return {0, 0, 0, 0, 0};
    // With squares of 6 pixels, 5 by 4 squares at the corner become 18 by 12 pixels at (6, 6).
    return {(best.x + 1) * cell, (best.y + 1) * cell, (best.width - 2) * cell, (best.height - 2) * cell, 0};
}

void Bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t* pixel = PixelAt(bitmap, x, y);
            // Alpha stays 0, so a pixel coloured here adds nothing to later mixes. That makes it
            // possible to work in place, and the colour spreads by just one pixel.
            if (pixel[kAlpha] == 0) MixOf(bitmap, x - 1, y - 1, 3).WriteColour(pixel);
        }
    }
}

}  // namespace orvenda::atlas
