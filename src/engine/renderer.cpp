#include "engine/renderer.hpp"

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
    painter.Begin({}, 1, {});
    painter.Quad(nullptr, bar, {}, kBlack);
    painter.Quad(nullptr, {-bar.max, -bar.min}, {}, kBlack);
}

}  // namespace

bool Renderer::Render(const Node& stage) {
    Batch(stage);
    if (!_isShown || !_batcher.HasSameSize()) {
        DrawWhole();
        _window.Present();
        return true;
    }
    _drawnShare = 0;
    if (_batcher.IsUnchanged()) return false;

    const platform::PixelSize screen = _window.Size();
    _damage.Compare(_batcher.LastShapes(), _batcher.Shapes(), screen);
    if (_damage.IsWhole()) {
        DrawWhole();
        _window.Present();
        return true;
    }
    if (_damage.Areas().empty()) return false;  // What changed lies outside the window.
    for (const platform::PixelRect& area : _damage.Areas()) _batcher.DrawWithin(_window, area);
    _window.Present(_damage.Areas());
    _drawnShare = _damage.Share();
    return true;
}

platform::Bitmap Renderer::Screenshot(const Node& stage) {
    Batch(stage);
    DrawWhole();
    platform::Bitmap pixels = _window.ReadPixels();
    _window.Present();
    return pixels;
}

void Renderer::DrawWhole() {
    _batcher.Draw(_window);
    _isShown = true;
    _drawnShare = 1;
}

void Renderer::Batch(const Node& stage) {
    _view.Collect(stage);
    _batcher.Begin();
    _view.Paint(_painter);
    PaintBars(_painter);
    _batcher.End();
}

}  // namespace orvenda
