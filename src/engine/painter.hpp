#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/paint_log.hpp"

namespace orvenda {

class Batcher;
class Page;

struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// What a graphic draws with, in its node's local space. Groups' alpha and masks are applied on the way to the batcher.
class Painter {
public:
    explicit Painter(Batcher& batcher) : _batcher(batcher) {}

    /// `uv.min` goes to the top left of `rect`. A null page is plain colour. `opaqueUv` is the part of the page known
    /// to be opaque, if any: drawn at full alpha, the quad covers what lies under that part, which then need not be
    /// drawn again when it changes (see cover.hpp).
    void Quad(const Page* page, const Rect& rect, const Rect& uv, Color color, const Rect& opaqueUv = {});
    /// A convex polygon.
    void Polygon(const Page* page, std::span<const Corner> corners);

    /// Cuts what is drawn from now on to these half-planes of local space, in place of those given before.
    void CutTo(std::span<const HalfPlane> planes);
    /// Adds light instead of covering, from now on.
    void SetAdditive(bool additive);

    /// False when nothing of `rect` can show, so that costly drawing can be skipped.
    bool CanShow(const Rect& rect) const;
    const Transform& ToCanvas() const { return _toCanvas; }

    /// Turns to the next graphic, `graphic`, which the last picture's is told by. `masks` are in canvas space.
    void Begin(const void* graphic, const Transform& toCanvas, float alpha, std::span<const HalfPlane> masks);
    /// Follows the painting through the last picture's, to copy what comes out as it did.
    Replay& Follows() { return _replay; }

private:
    void Cut(const HalfPlane& plane);
    /// The part of `rect` on the inner side of `plane`, or nothing where the plane is not upright.
    static Rect CutRect(const Rect& rect, const HalfPlane& plane);
    void Polygon(const Page* page, std::span<const Corner> corners, Rect opaque);

    Batcher& _batcher;
    Replay _replay;
    Transform _toCanvas;
    float _alpha = 1;
    bool _additive = false;
    std::span<const HalfPlane> _masks;
    std::vector<HalfPlane> _cuts;
    std::vector<Corner> _polygon;
    std::vector<Corner> _spare;
};

}  // namespace orvenda
