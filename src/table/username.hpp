#pragma once

#include <cstdint>
#include <string_view>

#include "widgets/base_view.hpp"

namespace orvenda {

class Text;

/// The name plate under an avatar. Hiding slides it away to the left.
class Username : public BaseView {
public:
    enum class State : std::uint8_t { Regular, BadgesCompleted };

    struct Refs {
        Ref<Node> regularViewRect;
        Ref<Node> completedBadgeViewRect;
        Ref<Node> completedBadgeViewBackgroundRect;  ///< Within that plate; holds the name in its layout.
        Ref<Text> text;
    };

    explicit Username(Refs refs) : _refs{refs} {}

    static State StateFor(int badgeLevel) { return badgeLevel > 0 ? State::BadgesCompleted : State::Regular; }

    void SetState(State state);
    void SetNameText(std::string_view name);

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

private:
    void OnCreate() override;

    Refs _refs;
    float _anchoredPositionX = 0;  ///< Where the plates rest.
    float _backgroundAnchoredPositionX = 0;
};

}  // namespace orvenda
