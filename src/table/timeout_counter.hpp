#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class Image;

/// A seat's turn timer: a ring that drains around the avatar, which is larger for as long as the turn lasts.
class TimeoutCounter : public Component {
public:
    struct Refs {
        Ref<Image> timeoutSimpleImage;  ///< The two rings, with a radial fill.
        Ref<Image> timeoutVIPImage;
        Ref<Node> vipTimeoutBackgroundGameobject;
        Ref<Image> outerCircleImage;  ///< Both take `endColor` during a plain seat's turn.
        Ref<Image> innerCircleImage;
        Color outerColor;
        Color innerColor;
        Color endColor;
        Ref<Node> avatarRect;
        Ref<Node> vipAvatarRect;
        Ref<Node> botAvatarRect;
    };

    explicit TimeoutCounter(Refs refs) : _refs{refs} {}

    /// Keeps the avatar large after its turn.
    bool isAvatarMenuOpen = false;

    /// Starts a turn of `time` seconds, in place of one that runs.
    void Timeout(float time, bool isBot, bool isVIP);
    void StopTimer();
    bool IsTimerActive() const { return _countdown.IsRunning(); }

    void ScaleUpAvatar();
    /// Unless a turn or the avatar menu holds it up.
    void ScaleDownAvatar();

private:
    void OnCreate() override { Finish(0); }
    Routine Countdown(Image* ring, float time);
    void Finish(float fadeTime);
    void TintCircles(Color outer, Color inner, float time) const;

    Refs _refs;
    RoutineHandle _countdown;
};

}  // namespace orvenda
