#pragma once

#include "engine/batcher.hpp"
#include "engine/view_list.hpp"

namespace orvenda {

/// Turns the stage into draw calls. The picture is batched anew every frame, so that no change has to be announced;
/// what is spared when nothing has changed is the drawing.
class Renderer {
public:
    explicit Renderer(platform::Window& window) : _window(window) {}

    /// Returns whether it drew.
    bool Render(const Node& stage);
    platform::Bitmap Screenshot(const Node& stage);
    /// Has the next picture drawn even if it is the same.
    void Invalidate() { _isShown = false; }
    int DrawCalls() const { return _batcher.DrawCalls(); }

private:
    void Batch(const Node& stage);

    platform::Window& _window;
    ViewList _view;
    Batcher _batcher;
    Painter _painter{_batcher};
    bool _isShown = false;
    unsigned _shownRevision = 0;
};

}  // namespace orvenda
