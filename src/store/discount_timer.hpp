#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "widgets/base_view.hpp"

namespace orvenda {

class Button;
class CountDownTimer;
class JsonNode;
class Text;

/// The banner that counts a discount down over the game pick and the cash games, which shrink to make room for it. A
/// tap on it opens the store. Its own node stays active throughout, so the count goes on while the table is shown.
class DiscountTimer final : public BaseView {
public:
    struct Refs {
        Ref<CanvasGroup> canvasGroup;
        Ref<Text> timerText;
        Ref<Text> typeText;
        Ref<Button> button;
        // What makes room. Each is stretched over its parent, and is given its scale and margins from here.
        Ref<Node> tournaments;
        Ref<Node> cashGames;
        Ref<Node> cashGamesScroller;
    };

    /// A scale, and the offsets of the lower left and the upper right corner from their anchors.
    struct Layout {
        float scale;
        Vec2 offsetMin;
        Vec2 offsetMax;

        void ApplyTo(Node& node) const;
    };

    static constexpr Layout kTileNormal{1, {0, 0}, {0, 0}};
    static constexpr Layout kScrollerNormal{2.4F, {560, 245}, {-560, -245}};

    explicit DiscountTimer(Refs refs) : _refs{refs} {}

    /// Takes the discount of a game configuration. One without a discount changes nothing.
    void OnGameConfig(const JsonNode& json);

    Routine show(Action, Action) override;
    Routine hide(Action, Action) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnEnter(const std::string& currentScreen);
    void OnExit(const std::string& nextScreen);

    float SecondsLeft() const;
    void StartTimer();
    void StopTimer();
    void OnTimerTick(float remaining);

    void ScalingMain();
    void ScaleDownMenuElements();
    /// 0 is the normal layout, and 1 the one that leaves room for the banner.
    void SetRoom(float share) const;

    Refs _refs;
    std::shared_ptr<CountDownTimer> _timer;  ///< Only while the banner is shown.
    std::int64_t _endDate = 0;               ///< As `Clock::WallMilliseconds` counts.
    bool _hasRoom = false;
};

}  // namespace orvenda
