/*
 * Plays keyframed clips by writing curve values into nodes and graphics. The track makers bind a
 * curve to a reference to its target, and `Animation` advances the playing clip's time each frame,
 * then has each track write its value at that time. `_playing` indexes `_clips`, with -1 for none.
 */
#include "engine/animation.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"

namespace orvenda {
namespace track {
namespace {

Track Field(float& field, Curve curve) {
    return {[&field](float value) { field = value; }, std::move(curve)};
}

}  // namespace

Track AnchoredX(Node& node, Curve curve) {
    return Field(node.anchoredPosition.x, std::move(curve));
}

Track AnchoredY(Node& node, Curve curve) {
    return Field(node.anchoredPosition.y, std::move(curve));
}

Track Width(Node& node, Curve curve) {
    return Field(node.sizeDelta.x, std::move(curve));
}

Track Scale(Node& node, Curve curve) {
    return {[&node](float value) { node.SetScale(value); }, std::move(curve)};
}

Track ScaleX(Node& node, Curve curve) {
    return Field(node.scale.x, std::move(curve));
}

Track ScaleY(Node& node, Curve curve) {
    return Field(node.scale.y, std::move(curve));
}

Track Rotation(Node& node, Curve curve) {
    return Field(node.rotation, std::move(curve));
}

Track Alpha(Graphic& graphic, Curve curve) {
    return Field(graphic.color.a, std::move(curve));
}

Track Alpha(CanvasGroup& group, Curve curve) {
    return Field(group.alpha, std::move(curve));
}

}  // namespace track

void Animation::AddClip(Clip clip) {
    float length = 0;
    // Measured before the clip is moved from; a clip without tracks has length 0.
    for (const Track& track : clip.tracks) length = std::max(length, track.curve.Length());
    _clips.push_back({.clip = std::move(clip), .length = length});
}

void Animation::Play(std::string_view name) {
    const int index = IndexOf(name);
    // Playing the same clip again keeps its time, so it goes on rather than starting over.
    if (index != _playing) Stop();
    _playing = index;
    Pose(_clips[index]);
}

void Animation::Stop() {
    // No track is written here, which is why the pose stays.
    if (_playing >= 0) _clips[std::exchange(_playing, -1)].time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    return IndexOf(name) == _playing;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    _clips[IndexOf(name)].speed = speed;
}

void Animation::SetNormalizedTime(std::string_view name, float time) {
    State& state = _clips[IndexOf(name)];
    // To play a clip that does not loop backwards, set 1 first: at time 0 it would end on its
    // first frame.
    state.time = Clamp01(time) * state.length;
}

void Animation::OnFrame() {
    if (_playing < 0) return;
    const int index = _playing;
    State& state = _clips[index];
    state.time += Clock::Delta() * state.speed;
    const bool loops = state.clip.loops && state.length > 0;
    // Rounding down wraps both ways: with length 2, a time of 2.5 becomes 0.5, and -0.25 becomes
    // 1.75.
    if (loops) state.time -= std::floor(state.time / state.length) * state.length;
    const bool hasEnded = !loops && (state.speed < 0 ? state.time <= 0 : state.time >= state.length);
    // Posed before `Stop`, whose rewinding would otherwise show the first frame.
    Pose(state);
    // A track's `write` may itself have played or stopped a clip, and a clip begun there must not
    // be stopped.
    if (hasEnded && _playing == index) Stop();
}

int Animation::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find_if(_clips, [name](const State& state) { return state.clip.name == name; });
    if (found == _clips.end()) throw std::logic_error{GetNode().Path() + " has no clip " + std::string{name}};
    return static_cast<int>(found - _clips.begin());
}

void Animation::Pose(const State& state) {
    for (const Track& track : state.clip.tracks) track.write(track.curve.Evaluate(state.time));
}

}  // namespace orvenda
