#pragma once

#include "platform/bitmap.hpp"

namespace orvenda::atlas {

/// A transparent picture.
platform::Bitmap Blank(int width, int height);

/// A picture's share of a page: it lies `gutter` pixels from the top left corner.
struct Cell {
    int x, y, width, height, gutter;
};

/// Copies `picture` into its cell and repeats its edge pixels over the rest, so that filtering at the picture's edge
/// never reads a neighbour.
void Paste(const platform::Bitmap& picture, const Cell& cell, platform::Bitmap& page);

/// Averages each square of `factor` pixels a side, weighting colours by their alpha. `factor` divides both sides.
platform::Bitmap Shrink(const platform::Bitmap& source, int factor);

/// The largest rectangle of whole `cell`-sided squares from the top left that are opaque in every pixel, less one
/// square all round, so that filtering never reaches past it at any density whose pixels the squares hold whole. Empty
/// (0 by 0) when there is none.
Cell OpaqueInterior(const platform::Bitmap& picture, int cell);
/// Gives each transparent pixel the colour of its visible neighbours. Filtering straight alpha mixes in the colour of
/// transparent pixels, which would otherwise darken every outline.
void Bleed(platform::Bitmap& bitmap);

}  // namespace orvenda::atlas
