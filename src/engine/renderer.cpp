#include "engine/renderer.hpp"

#include <utility>

#include "engine/camera.hpp"

namespace orvenda {
namespace {

/// Covers what lies beside the canvas in a window of an extreme shape.
void PaintBars(Painter& painter) {
    const Vec2 canvas = Camera::CanvasSize() / 2;
    const Vec2 window = Camera::ScreenSize() / Camera::PixelsPerUnit() / 2;
    const bool isTooWide = window.x > canvas.x + 1;
    if (!isTooWide && window.y <= canvas.y + 1) return;
    const Rect bar{isTooWide ? Vec2{canvas.x, -window.y} : Vec2{-window.x, canvas.y}, window};
    painter.Begin(nullptr, {}, 1, {});
    painter.Quad(nullptr, bar, {}, kBlack);
    painter.Quad(nullptr, {-bar.max, -bar.min}, {}, kBlack);
}

}  // namespace

bool Renderer::Render(const Node& stage) {
    Batch(stage);
    // What the last picture drew in a window of another size, as when the window changed after it was batched, lies
    // partly outside its polygons' bounds, which are cut to the size that it was batched for.
    if (!_window.HoldsLastPicture() || _picture->Screen() != _last->Screen()) {
        DrawWhole();
        _window.Present();
        return true;
    }
    _drawnShare = 0;
    if (_picture->LooksLike(*_last)) return false;

    const platform::PixelSize screen = _window.Size();
    // The last picture first, so that this one can take from it what is as it was.
    const std::span before = _last->Polygons();
    const std::span after = _picture->Polygons(_last);
    _damage.Compare(before, after, screen, _picture->Copies(), _last->Wide(), _picture->Wide());
    if (_damage.IsWhole()) {
        DrawWhole();
        _window.Present();
        return true;
    }
    if (_damage.Areas().empty()) return false;  // What changed lies outside the window.
    _drawer.DrawWithin(_window, *_picture, _damage.Areas());
    _window.Present(_damage.Areas());
    _drawnShare = _damage.Share();
    return true;
}

platform::Bitmap Renderer::Screenshot(const Node& stage) {
    // Painted afresh, so that it is always what the scene holds.
    Batch(stage, false);
    DrawWhole();
    platform::Bitmap pixels = _window.ReadPixels();
    _window.Present();
    return pixels;
}

void Renderer::DrawWhole() {
    AreaDrawer::DrawWhole(_window, *_picture);
    _drawnShare = 1;
}

void Renderer::Batch(const Node& stage, bool followsLast) {
    _view.Collect(stage);
    std::swap(_picture, _last);
    const bool isLikeLast = _batcher.Begin(*_picture, *_last);
    _painter.Follows().Begin(_picture->Log(), followsLast && isLikeLast ? &_last->Log() : nullptr);
    _view.Paint(_painter);
    PaintBars(_painter);
    _batcher.End();
}

}  // namespace orvenda
