#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/bitmap.hpp"

namespace orvenda::platform {

/// A rectangle in window pixels, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// A corner of a triangle: window pixels (y down), tint, texture coordinates from 0 to 1.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// A picture that the window can draw. It must not outlive its window.
class Texture {
public:
    virtual ~Texture() = default;
    /// Replaces the pixels that `patch` covers when its top left corner is put at (x, y).
    virtual void Update(int x, int y, const Bitmap& patch) = 0;
};

enum class Blend : std::uint8_t { Normal, Additive };

struct PointerInput {
    enum class Phase : std::uint8_t { Down, Move, Up, Leave };
    Phase phase = Phase::Move;
    float x = 0, y = 0;       ///< Window pixels, y down.
    bool isTouch = false;     ///< A finger, which leaves when it is lifted; otherwise the mouse's left button.
    std::int64_t finger = 0;  ///< Tells fingers apart.
};

struct WheelInput {
    float x = 0, y = 0;  ///< Notches; positive is right and away from the player.
};

enum class Key : std::uint8_t { Left, Right, Home, End, Backspace, Delete, Enter, Escape, SelectAll, Copy, Cut, Paste };

struct KeyInput {
    Key key = Key::Escape;
    bool shift = false;
};

struct TextInput {
    std::string text;          ///< UTF-8.
    bool isComposing = false;  ///< An input method's unfinished text, which replaces the unfinished text before it.
};

/// `TexturesLost`: the graphics device has been reset, and every texture has lost its pixels; each must be made again
/// before it is drawn.
enum class WindowEvent : std::uint8_t { Paused, Resumed, Quit, TexturesLost };

using Input = std::variant<PointerInput, WheelInput, KeyInput, TextInput, WindowEvent>;

/// The one window: what the player does comes out of it, triangles go into it. Main thread only.
class Window {
public:
    virtual ~Window() = default;

    virtual PixelSize Size() const = 0;
    virtual void Resize(PixelSize size) = 0;
    virtual void SetIcon(const Bitmap& icon) = 0;

    /// Appends what has happened since the last call. Allocates nothing when nothing has.
    virtual void PollInput(std::vector<Input>& inputs) = 0;
    /// Starts text entry (input method, on-screen keyboard) for a field that lies at `field`.
    virtual void StartTextEntry(PixelRect field) = 0;
    virtual void StopTextEntry() = 0;

    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& pixels) = 0;

    /// Whether the window still holds the last picture drawn, which it keeps from one frame to the next so that a frame
    /// may draw only where it differs. A resize, being uncovered or restored, a change of size however it comes, and
    /// a reset of the graphics lose it, until the next `Clear`.
    virtual bool HoldsLastPicture() = 0;

    /// Begins a whole picture, all black.
    virtual void Clear() = 0;
    /// Makes `area` black, and keeps what is drawn from now on to it, until the next `Clear`, `ClearArea` or `ClipTo`.
    virtual void ClearArea(PixelRect area) = 0;
    /// Keeps what is drawn from now on to `area`, over what it holds, until the next `Clear`, `ClearArea` or `ClipTo`.
    virtual void ClipTo(PixelRect area) = 0;
    /// One draw call: triangles of three `indices` each.
    virtual void Draw(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    /// The picture as it stands.
    virtual Bitmap ReadPixels() = 0;
    /// Shows the whole picture.
    virtual void Present() = 0;
    /// Shows the picture where it has changed since it was last shown; no more, where the platform allows.
    virtual void Present(std::span<const PixelRect> changed) = 0;
    /// Whether the picture is kept in the back buffer, and only what has changed is copied from there to the screen.
    virtual bool ShowsByCopying() const { return false; }
};

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    bool offscreen = false;  ///< Render without a display.
};

/// Opens the real window. Throws `std::runtime_error`, with one line for the player, when there is no display.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);

}  // namespace orvenda::platform
