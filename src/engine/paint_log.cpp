#include "engine/paint_log.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/digest.hpp"

namespace orvenda {
namespace {

/// How far on in the last picture a graphic is looked for, past those that went.
constexpr std::uint32_t kLookAhead = 8;
/// An address that no graphic has.
constexpr std::uintptr_t kNoGraphic = ~std::uintptr_t{0};
/// A first plane that no masks of the last picture have.
constexpr std::uint32_t kNoPlane = ~std::uint32_t{0};

/// Bytes, not numbers: the same bytes paint the same, and a zero and a negative zero are only worked out again.
bool AreSame(std::span<const HalfPlane> a, std::span<const HalfPlane> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

template <size_t... Words>
bool AreSameWordsAt(const unsigned char* a, const unsigned char* b, std::index_sequence<Words...> /*words*/) {
    const auto wordAt = [](const unsigned char* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    constexpr size_t kWord = sizeof(std::uint64_t);
    return ((wordAt(a + Words * kWord) ^ wordAt(b + Words * kWord)) | ...) == 0;
}

/// Whether the `N` words at `a` and `b` are the same, all read without a branch or a loop.
template <size_t N>
bool AreSameWords(const void* a, const void* b) {
    return AreSameWordsAt(static_cast<const unsigned char*>(a), static_cast<const unsigned char*>(b),
                          std::make_index_sequence<N>{});
}

}  // namespace

std::uint64_t DigestOf(const Page* page, const Rect& rect, const Rect& uv, Color color, const Rect& opaqueUv) {
    // Number by number: a word read whole from the caller's memory, written there in parts, would wait for the parts.
    const auto pair = [](float low, float high) {
        return std::bit_cast<std::uint32_t>(low) | std::uint64_t{std::bit_cast<std::uint32_t>(high)} << 32;
    };
    Digest digest{reinterpret_cast<std::uintptr_t>(page)};
    digest.Add(pair(rect.min.x, rect.min.y), pair(rect.max.x, rect.max.y));
    digest.Add(pair(uv.min.x, uv.min.y), pair(uv.max.x, uv.max.y));
    digest.Add(pair(opaqueUv.min.x, opaqueUv.min.y), pair(opaqueUv.max.x, opaqueUv.max.y));
    digest.Add(pair(color.r, color.g), pair(color.b, color.a));
    return digest.Value();
}

void PaintLog::Clear() {
    steps.clear();
    calls.clear();
    planes.clear();
}

void Replay::Begin(PaintLog& log, const PaintLog* last) {
    _log = &log;
    _last = last;
    _nextStep = 0;
    _isAsBefore = false;
    _isTurnAsBefore = false;
    _isPending = false;
    // A turn without masks before any with them, as the bars beside the canvas may be, has them where this picture's
    // planes start.
    _loggedMasks = {};
    _loggedFirstPlane = 0;
    _masksMatch = kNoPlane;
    log.Clear();
    // What is painted before the first graphic's turn belongs to none, and is never followed.
    log.steps.push_back({.graphic = kNoGraphic});
}

void Replay::Step(const void* graphic, const Transform& toCanvas, float alpha, std::span<const HalfPlane> masks) {
    // Many graphics paint nothing, as those that only take taps, or lie out of sight: a turn is logged at its first
    // call.
    _pending = {reinterpret_cast<std::uintptr_t>(graphic), toCanvas, alpha, masks};
    _isPending = true;
    _isAsBefore = false;
    _isTurnAsBefore = false;
}

void Replay::Open() {
    _isPending = false;
    const auto& [address, toCanvas, alpha, masks] = _pending;
    // The graphics under one mask share its planes, in the view list as in the log.
    if (masks.data() != _loggedMasks.data() || masks.size() != _loggedMasks.size()) {
        _loggedFirstPlane = static_cast<std::uint32_t>(_log->planes.size());
        _log->planes.insert(_log->planes.end(), masks.begin(), masks.end());
        _loggedMasks = masks;
        _masksMatch = kNoPlane;
    }
    _log->steps.emplace_back(address, toCanvas, alpha, _loggedFirstPlane, static_cast<std::uint32_t>(masks.size()),
                             static_cast<std::uint32_t>(_log->calls.size()), 0U);

    if (!_last) return;
    const auto end = static_cast<std::uint32_t>(std::min<size_t>(_last->steps.size(), _nextStep + kLookAhead));
    for (std::uint32_t s = _nextStep; s < end; ++s) {
        const PaintLog::Step& before = _last->steps[s];
        if (before.graphic != address) continue;
        _nextStep = s + 1;
        _call = before.firstCall;
        _callEnd = before.firstCall + before.callCount;
        static_assert(sizeof(Transform) == 3 * sizeof(std::uint64_t));
        _isAsBefore = AreSameWords<3>(&toCanvas, &before.toCanvas) &&
                      std::bit_cast<std::uint32_t>(alpha) == std::bit_cast<std::uint32_t>(before.alpha) &&
                      before.planeCount == masks.size();
        if (_isAsBefore && before.firstPlane != _masksMatch) {
            _isAsBefore = AreSame(masks, std::span{_last->planes}.subspan(before.firstPlane, before.planeCount));
            if (_isAsBefore) _masksMatch = before.firstPlane;
        }
        _isTurnAsBefore = _isAsBefore;
        return;
    }
}

bool Replay::Follow(const PaintLog::Call& call) {
    if (_isPending) Open();
    _log->calls.push_back(call);
    ++_log->steps.back().callCount;
    if (!_isAsBefore) return false;
    const PaintLog::Call* before = _call < _callEnd ? &_last->calls[_call++] : nullptr;
    _isAsBefore = before && before->kind == call.kind && before->additive == call.additive &&
                  before->digest == call.digest &&
                  (call.kind != PaintLog::Call::Kind::Cut ||
                   AreSame(std::span<const HalfPlane>{_log->planes}.subspan(call.first, call.count),
                           std::span{_last->planes}.subspan(before->first, before->count)));
    return _isAsBefore;
}

void Replay::Cut(std::span<const HalfPlane> planes) {
    const auto first = static_cast<std::uint32_t>(_log->planes.size());
    _log->planes.insert(_log->planes.end(), planes.begin(), planes.end());
    Follow({.kind = PaintLog::Call::Kind::Cut, .first = first, .count = static_cast<std::uint32_t>(planes.size())});
}

void Replay::Additive(bool additive) {
    Follow({.kind = PaintLog::Call::Kind::Additive, .additive = additive});
}

void Replay::Other() {
    Follow({.kind = PaintLog::Call::Kind::Other});
    _isAsBefore = false;
}

const PaintLog::Call* Replay::QuadBefore(const PaintLog::Call& quad) {
    const PaintLog::Call* before = _call < _callEnd ? &_last->calls[_call++] : nullptr;
    _isAsBefore = before && before->kind == quad.kind && before->digest == quad.digest;
    return _isAsBefore ? before : nullptr;
}

}  // namespace orvenda
