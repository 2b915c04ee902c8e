#pragma once

#include <optional>

#include "platform/window.hpp"

union SDL_Event;

namespace orvenda::platform {

/// How a window's own coordinates relate to its pixels, which are finer on a high-density display.
struct WindowMetrics {
    PixelSize pixels;
    float pixelsPerPoint = 1;
};

/// What an SDL event means to the game; nothing for most.
std::optional<Input> TranslateEvent(const SDL_Event& event, const WindowMetrics& metrics);

}  // namespace orvenda::platform
