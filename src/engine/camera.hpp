#pragma once

#include "engine/geometry.hpp"

/// How the canvas lies in the window. It is at least 1920x1080 units and grows on the window's longer axis, from 4:3
/// to 21:9; beyond that the window shows black bars.
namespace orvenda::Camera {

inline constexpr Vec2 kDesignSize{1920, 1080};
inline constexpr float kUnitsPerWorldUnit = 108;

Vec2 CanvasSize();
/// The window's size in pixels.
Vec2 ScreenSize();
float PixelsPerUnit();
/// From canvas space to window pixels, which have y down.
Transform CanvasToScreen();

constexpr Vec2 CanvasToWorld(Vec2 canvas) {
    return canvas / kUnitsPerWorldUnit;
}

/// Fits the canvas to a window. The engine calls it every frame.
void Fit(Vec2 screenSize);

}  // namespace orvenda::Camera
