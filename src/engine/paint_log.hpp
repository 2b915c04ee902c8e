#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace orvenda {

class Page;

/// The calls that painted a picture, graphic by graphic. What a quad becomes depends on nothing but its own call, the
/// graphic's place, alpha and masks, the calls of the same graphic before it in its turn, and the window and canvas, so
/// a quad whose graphic has made the same calls in the same place since the last picture, in a window and canvas of the
/// same size, comes out as it did there, and is copied from it.
///
/// Pages are logged as addresses only, to be compared and never read: a page at the address of one that has gone may
/// take a quad's polygon over, which is the same, and the page's revision in the picture keeps them apart.
///
/// A quad is logged as a digest of its call, which is all that comparing needs, in a quarter of the memory that reading
/// and writing the call would take every frame: the same calls are those of the same digest.
class PaintLog {
public:
    /// A graphic's turn, which begins afresh: no cut, covering rather than adding light.
    struct Step {
        std::uintptr_t graphic;
        Transform toCanvas;
        float alpha;
        std::uint32_t firstPlane, planeCount;  ///< Its masks.
        std::uint32_t firstCall, callCount;
    };
    struct Call {
        enum class Kind : std::uint8_t { Quad, Cut, Additive, Other };
        Kind kind = Kind::Other;
        bool additive = false;
        /// A quad's polygons in the picture; a cut's planes.
        std::uint32_t first = 0, count = 0;
        /// A quad's page, rectangle, texture coordinates, colour and opaque part, as `DigestOf` tells them.
        std::uint64_t digest = 0;
    };

    void Clear();

    std::vector<Step> steps;
    std::vector<Call> calls;
    std::vector<HalfPlane> planes;
};

/// All that a quad's call says, as one number. Two calls of the same bytes have the same digest; two that differ have
/// the same only by chance, which for calls as they come, not made to meet, is about one in 2^64, taken as never.
std::uint64_t DigestOf(const Page* page, const Rect& rect, const Rect& uv, Color color, const Rect& opaqueUv);

/// Follows the painting of a picture through the log of the last, and tells which quads come out as they did there.
class Replay {
public:
    /// Logs into `log`. `last` is the log of the picture before, made for the same window, or null.
    void Begin(PaintLog& log, const PaintLog* last);
    /// A graphic's turn. The same graphic is looked for a little way on in the last picture, past any that went.
    void Step(const void* graphic, const Transform& toCanvas, float alpha, std::span<const HalfPlane> masks);
    void Cut(std::span<const HalfPlane> planes);
    void Additive(bool additive);
    /// A call that is not followed: the rest of the graphic's turn is worked out afresh.
    void Other();
    /// Logs a quad. Returns the same call of the last picture when this one comes out as it did, or null; either way
    /// `Made` must then tell what the quad made.
    const PaintLog::Call* Quad(const Page* page, const Rect& rect, const Rect& uv, Color color, const Rect& opaqueUv) {
        if (_isPending) Open();
        // Most calls are quads: they are logged in place, where they are painted.
        // Made in place: a call made aside and copied would be read back before it was written.
        const PaintLog::Call& call = _log->calls.emplace_back(PaintLog::Call::Kind::Quad, false, 0U, 0U,
                                                              DigestOf(page, rect, uv, color, opaqueUv));
        ++_log->steps.back().callCount;
        return _isAsBefore ? QuadBefore(call) : nullptr;
    }
    /// Whether the graphic's turn began as in the last picture, in the same place, alpha and masks, so that what it
    /// paints afresh may still come out as it did there.
    bool IsTurnAsBefore() const { return _isTurnAsBefore; }
    /// The polygons of this picture that the last quad made.
    void Made(std::uint32_t first, std::uint32_t count) {
        _log->calls.back().first = first;
        _log->calls.back().count = count;
    }

private:
    /// Logs the turn that has come, and finds it in the last picture.
    void Open();
    /// Logs `call` and tells whether the last picture's graphic made the same call here.
    bool Follow(const PaintLog::Call& call);
    /// The last picture's call that `quad`, just logged, repeats, or null when it differs, after which the graphic's
    /// turn is worked out afresh.
    const PaintLog::Call* QuadBefore(const PaintLog::Call& quad);

    PaintLog* _log = nullptr;
    const PaintLog* _last = nullptr;
    /// The step of the last picture from which the next graphic is looked for.
    std::uint32_t _nextStep = 0;
    /// The last picture's calls of this graphic that are yet to come, while its calls so far are the same.
    std::uint32_t _call = 0, _callEnd = 0;
    bool _isAsBefore = false;
    bool _isTurnAsBefore = false;
    /// The turn that has come, logged at its first call.
    struct Pending {
        std::uintptr_t graphic;
        Transform toCanvas;
        float alpha;
        std::span<const HalfPlane> masks;
    };
    Pending _pending{};
    bool _isPending = false;
    /// The masks of the last logged turn, in the view list and in the log.
    std::span<const HalfPlane> _loggedMasks;
    std::uint32_t _loggedFirstPlane = 0;
    /// The first plane of the last picture's masks that were found the same as `_loggedMasks`.
    std::uint32_t _masksMatch = 0;
};

}  // namespace orvenda
