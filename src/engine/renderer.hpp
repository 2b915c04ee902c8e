#pragma once

#include <array>

#include "engine/area_drawer.hpp"
#include "engine/batcher.hpp"
#include "engine/damage.hpp"
#include "engine/draw_list.hpp"
#include "engine/view_list.hpp"

namespace orvenda {

/// Turns the stage into draw calls. The picture is batched anew every frame, so that no change has to be announced;
/// what is spared is working out again the polygons of what paints as it did, and drawing what has not changed. The
/// window keeps the last picture, and a frame draws again only the areas where the new one differs, or nothing when
/// they are the same. It draws the whole when the window says that it no longer holds the last, when the last was made
/// for another size of window, and when most of the window changed.
class Renderer {
public:
    explicit Renderer(platform::Window& window) : _window(window) {}

    /// Returns whether it drew.
    bool Render(const Node& stage);
    /// Draws the whole picture, painted afresh, and reads it.
    platform::Bitmap Screenshot(const Node& stage);
    int DrawCalls() const { return static_cast<int>(_picture->Batches().size()); }
    /// The share of the window that the last frame drew, from 0 to 1.
    float DrawnShare() const { return _drawnShare; }

private:
    /// Paints the stage into a new picture, copying what comes out as in the last unless `followsLast` is false.
    void Batch(const Node& stage, bool followsLast = true);
    void DrawWhole();

    platform::Window& _window;
    ViewList _view;
    Batcher _batcher;
    Painter _painter{_batcher};
    /// This frame's picture and the last, which the window keeps; they trade places as a frame begins.
    std::array<DrawList, 2> _lists;
    DrawList* _picture = &_lists[0];
    DrawList* _last = &_lists[1];
    Damage _damage;
    AreaDrawer _drawer;
    float _drawnShare = 0;
};

}  // namespace orvenda
