/*
 * Learns the look of a control from one client's screenshot and looks for it in pictures of
 * another. The constructor keeps the control's box in pixels and the mean colours of a grid over
 * it; IsIn works out the same grid for a new picture and compares the two. The box is not scaled,
 * so both windows must have the same size.
 */
#include "desktop/landmark.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/camera.hpp"

namespace orvenda {
namespace {

constexpr double kTimeToRest = 1.5;
constexpr int kCellsASide = 6;
constexpr int kColours = 3;
/// Of the 255 steps of a colour, on average.
constexpr float kMostDifference = 8;

}  // namespace

Spot SpotOf(Vec2 point) {
    const Vec2 pixel = Camera::CanvasToScreen()(point);
    return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
}

Landmark::Landmark(harness::Client& client, std::string controlPath) : path{std::move(controlPath)} {
    if (!client.run.WaitUntil([this] { return driver::Player::CanTap(path); })) {
        throw std::runtime_error{path + " can't be tapped"};
    }
    // The box and the look are taken after this pause, since a control may take taps while it is
    // still moving.
    client.run.Wait(kTimeToRest);
    const Rect bounds = driver::Player::Find(path).CanvasBounds();
    _from = SpotOf(bounds.At(anchor::kTopLeft));
    _to = SpotOf(bounds.At(anchor::kBottomRight));
    _look = LookIn(client.run.GetEngine().Screenshot());
}

bool Landmark::IsIn(const platform::Bitmap& picture) const {
    const std::vector<float> look = LookIn(picture);
    float difference = 0;
    for (size_t i = 0; i < look.size(); ++i) difference += std::abs(look[i] - _look[i]);
    return difference / static_cast<float>(look.size()) <= kMostDifference;
}

std::vector<float> Landmark::LookIn(const platform::Bitmap& picture) const {
    const int width = _to.x - _from.x;
    const int height = _to.y - _from.y;
    // One pixel's part in the mean of its cell: in a box of 60 by 60 a cell has 100 pixels, and 36
    // / 3600 gives 0.01.
    const float share = static_cast<float>(kCellsASide * kCellsASide) / static_cast<float>(width * height);
    std::vector<float> look(size_t{kCellsASide} * kCellsASide * kColours);
    // Pixels of the box that lie outside the picture are skipped and count as black.
    for (int y = std::max(_from.y, 0); y < std::min(_to.y, picture.height); ++y) {
        for (int x = std::max(_from.x, 0); x < std::min(_to.x, picture.width); ++x) {
            // Multiplies before it divides, as these are integers. In a box of 60 by 60 the pixel
            // 25 across and 25 down is in column 2 and row 2, which is cell 2 * 6 + 2 = 14.
            const int cell = (y - _from.y) * kCellsASide / height * kCellsASide + (x - _from.x) * kCellsASide / width;
            for (int colour = 0; colour < kColours; ++colour) {
                const float value = picture.pixels[(y * picture.width + x) * 4 + colour];
                look[cell * kColours + colour] += value * share;
            }
        }
    }
    return look;
}

}  // namespace orvenda
