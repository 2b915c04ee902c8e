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
    if (_isShown && _shownRevision == Page::Revision() && _batcher.IsUnchanged()) return false;
    _batcher.Draw(_window);
    _window.Present();
    _isShown = true;
    _shownRevision = Page::Revision();
    return true;
}

platform::Bitmap Renderer::Screenshot(const Node& stage) {
    Batch(stage);
    _batcher.Draw(_window);
    platform::Bitmap pixels = _window.ReadPixels();
    _window.Present();
    Invalidate();
    return pixels;
}

void Renderer::Batch(const Node& stage) {
    _view.Collect(stage);
    _batcher.Begin();
    _view.Paint(_painter);
    PaintBars(_painter);
}

}  // namespace orvenda
