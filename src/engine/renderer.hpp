#pragma once

#include "engine/batcher.hpp"
#include "engine/damage.hpp"
#include "engine/view_list.hpp"

namespace orvenda {

/// Turns the stage into draw calls. The picture is batched anew every frame, so that no change has to be announced;
/// what is spared is drawing what has not changed. The window keeps the last picture, and a frame draws again only the
/// areas where the new one differs, or nothing when they are the same.
class Renderer {
public:
    explicit Renderer(platform::Window& window) : _window(window) {}

    /// Returns whether it drew.
    bool Render(const Node& stage);
    /// Draws the whole picture, and reads it.
    platform::Bitmap Screenshot(const Node& stage);
    /// Has the next picture drawn whole, as the window has lost the last.
    void Invalidate() { _isShown = false; }
    int DrawCalls() const { return _batcher.DrawCalls(); }
    /// The share of the window that the last frame drew, from 0 to 1.
    float DrawnShare() const { return _drawnShare; }

private:
    void Batch(const Node& stage);
    void DrawWhole();

    platform::Window& _window;
    ViewList _view;
    Batcher _batcher;
    Painter _painter{_batcher};
    Damage _damage;
    bool _isShown = false;
    float _drawnShare = 0;
};

}  // namespace orvenda
