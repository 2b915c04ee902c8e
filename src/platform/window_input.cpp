/*
 * Turns one SDL event into at most one input for the game. TranslateEvent chooses by the event's
 * type and leaves key presses and window events to the two helpers. Nothing is remembered between
 * calls, so a caller that must know which fingers or buttons are down has to track them itself.
 * Mouse and finger positions both leave here in pixels.
 */
#include "platform/window_input.hpp"

#include <SDL.h>

namespace orvenda::platform {
namespace {

using Phase = PointerInput::Phase;

std::optional<Key> TranslateKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: break;
    }
    // Without Ctrl a letter is no key here; typed letters arrive as SDL_TEXTINPUT instead.
    if (!(key.mod & KMOD_CTRL)) return std::nullopt;

    // A Cyrillic layout has no Latin letters, and its shortcuts lie where the US layout has them.
    const bool isLatin = key.sym > 0 && key.sym <= SDLK_z;
    // SDL numbers the scancodes of A to Z in a row, as ASCII does its letters, so the distance
    // from A carries over. The key at the US layout's C has scancode 6, A has 4, and SDLK_a + 2 is
    // SDLK_c.
    switch (isLatin ? key.sym : SDLK_a + (key.scancode - SDL_SCANCODE_A)) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

std::optional<Input> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Paused;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Resumed;
        case SDL_WINDOWEVENT_LEAVE: return PointerInput{.phase = Phase::Leave, .x = -1, .y = -1};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Input> TranslateEvent(const SDL_Event& event, const WindowMetrics& metrics) {
    // SDL gives the mouse in the window's own coordinates: at 2 pixels per point, (100, 50)
    // becomes (200, 100).
    const auto mouse = [&](Phase phase, int x, int y) {
        return PointerInput{.phase = phase,
                            .x = static_cast<float>(x) * metrics.pixelsPerPoint,
                            .y = static_cast<float>(y) * metrics.pixelsPerPoint};
    };
    // SDL gives fingers as fractions of the window, so they are multiplied by its pixel size and
    // pixelsPerPoint must stay out: 0.5 of 1920 pixels is 960. It reads the union's tfinger, so
    // call it for finger events only.
    const auto finger = [&](Phase phase) {
        return PointerInput{.phase = phase,
                            .x = event.tfinger.x * static_cast<float>(metrics.pixels.width),
                            .y = event.tfinger.y * static_cast<float>(metrics.pixels.height),
                            .isTouch = true,
                            .finger = event.tfinger.fingerId};
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return WheelInput{event.wheel.preciseX, event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        // SDL repeats this event while a key is held, and the repeats pass through as further
        // inputs.
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = TranslateKey(event.key.keysym)) {
                return KeyInput{.key = *key, .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0};
            }
            return std::nullopt;
        case SDL_TEXTINPUT: return TextInput{.text = event.text.text};
        // An input method's unfinished text, which may still change before SDL_TEXTINPUT brings
        // the final one.
        case SDL_TEXTEDITING: return TextInput{.text = event.edit.text, .isComposing = true};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        case SDL_RENDER_DEVICE_RESET: return WindowEvent::TexturesLost;
        case SDL_APP_WILLENTERBACKGROUND: return WindowEvent::Paused;
        case SDL_APP_DIDENTERFOREGROUND: return WindowEvent::Resumed;
        case SDL_QUIT: return WindowEvent::Quit;
        default: return std::nullopt;
    }
}

}  // namespace orvenda::platform
