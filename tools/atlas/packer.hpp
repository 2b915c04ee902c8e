#pragma once

#include <span>
#include <vector>

namespace orvenda::atlas {

struct Size {
    int width = 0, height = 0;
};

struct Place {
    int page = -1, x = 0, y = 0;
};

struct Packing {
    std::vector<Size> pages;    ///< Each cropped to what lies on it.
    std::vector<Place> places;  ///< In the order of the boxes.
};

/// Lays the boxes out without overlap, on few and small pages. A page's side exceeds `maxSide` only to hold a box that
/// does. Every coordinate is a sum of the boxes' sides, so it keeps any factor that they share.
Packing Pack(std::span<const Size> boxes, int maxSide);

}  // namespace orvenda::atlas
