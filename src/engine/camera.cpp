/*
 * Fit derives window size, scale and canvas size together; the other functions only read them.
 */
#include "engine/camera.hpp"

#include <algorithm>

namespace orvenda::Camera {
namespace {

constexpr Vec2 kLargestCanvas{kDesignSize.y * 21 / 9, kDesignSize.x * 3 / 4};

Vec2 screen = kDesignSize;
Vec2 canvas = kDesignSize;
float pixelsPerUnit = 1;

}  // namespace

Vec2 CanvasSize() {
    return canvas;
}

Vec2 ScreenSize() {
    return screen;
}

float PixelsPerUnit() {
    return pixelsPerUnit;
}

Transform CanvasToScreen() {
    return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, screen / 2};
}

void Fit(Vec2 screenSize) {
    // One pixel at least keeps the scale above zero for the divisions below.
    screen = {std::max(screenSize.x, 1.F), std::max(screenSize.y, 1.F)};
    pixelsPerUnit = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
    // At 2560x1080 the scale is 1 and the width stops at 2520, leaving 40 pixels over.
    canvas = {std::clamp(screen.x / pixelsPerUnit, kDesignSize.x, kLargestCanvas.x),
              std::clamp(screen.y / pixelsPerUnit, kDesignSize.y, kLargestCanvas.y)};
}

}  // namespace orvenda::Camera
