#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/ease.hpp"

namespace orvenda {

class CanvasGroup;
class Graphic;

/// One keyframed value of a clip.
struct Track {
    std::function<void(float)> write;
    Curve curve;
};

/// Tracks for the usual values. Their targets must live as long as the clip's `Animation`.
namespace track {
Track AnchoredX(Node& node, Curve curve);
Track AnchoredY(Node& node, Curve curve);
Track Width(Node& node, Curve curve);
Track Scale(Node& node, Curve curve);
Track ScaleX(Node& node, Curve curve);
Track ScaleY(Node& node, Curve curve);
Track Rotation(Node& node, Curve curve);
Track Alpha(Graphic& graphic, Curve curve);
Track Alpha(CanvasGroup& group, Curve curve);
}  // namespace track

/// A named animation, as long as its longest track.
struct Clip {
    std::string name;
    std::vector<Track> tracks;
    bool loops = false;
};

/// Plays one of its clips at a time. Each clip keeps its own speed, which is negative to play backwards, and its own
/// time. A clip that reaches an end leaves that pose standing and is rewound. An unknown name throws.
class Animation : public Component {
public:
    void AddClip(Clip clip);

    /// Poses the clip at its present time and plays on from there; any other clip is stopped.
    void Play(std::string_view name);
    /// Stops the playing clip in its pose and rewinds it.
    void Stop();
    bool IsPlaying(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    /// 0 is the first frame, 1 the last.
    void SetNormalizedTime(std::string_view name, float time);

private:
    struct State {
        Clip clip;
        float length = 0;
        float time = 0;
        float speed = 1;
    };
    void OnFrame() override;
    int IndexOf(std::string_view name) const;
    static void Pose(const State& state);

    std::vector<State> _clips;
    int _playing = -1;
};

}  // namespace orvenda
