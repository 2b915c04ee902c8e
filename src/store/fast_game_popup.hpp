#pragma once

#include <cstdint>
#include <string>

#include "engine/tween.hpp"
#include "net/store_listener.hpp"
#include "store/growing_popup.hpp"

namespace orvenda {

class Text;

/// Stands before the fast game, which costs one watched video, and counts down to the next video that is allowed.
class FastGamePopup final : public GrowingPopup {
public:
    struct Refs {
        GrowingPopup::Refs frame;
        Ref<Node> timer;  ///< Holds `timerText`, and is active while the count-down runs.
        Ref<Text> timerText;
        Ref<Button> videoButton;
    };

    explicit FastGamePopup(Refs refs) : GrowingPopup{refs.frame}, _refs{refs} { instance = this; }

    static inline Handle<FastGamePopup> instance;
    /// The server has unlocked one fast game.
    static inline bool videoViewed = false;

    static std::string TimeLeftText();

    /// Allows the video after this long, whether the pop-up is shown meanwhile or not. With 0 or less it is allowed at
    /// once, and a count-down that is running goes on.
    void Init(int milliseconds);

private:
    struct ServerCalls final : FastGameListener {
        void Init(int milliseconds) override { instance->Init(milliseconds); }
        void SetVideoViewed() override { videoViewed = true; }
        void Hide() override { instance->Hide(); }
    };

    void OnStart() override;
    void OnTick();
    void ShowTimeLeft() const;

    Refs _refs;
    ServerCalls _serverCalls;
    std::int64_t _timeLeft = 0;  ///< Milliseconds.
    Tween _timer;
};

}  // namespace orvenda
