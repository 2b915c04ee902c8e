#pragma once

#include <array>

#include "widgets/base_view.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Image;
class TimeoutCounter;

/// The ring of buttons that opens around the player's own avatar, which stays large meanwhile.
class AvatarMenu : public BaseView {
public:
    struct Item {
        Ref<Button> button;
        Ref<Image> icon;
    };

    struct Refs {
        Ref<CanvasGroup> canvasGroup;
        Ref<Node> rectTransform;
        Ref<TimeoutCounter> timeoutCounter;
        Ref<BaseView> username;
        Ref<BaseView> ribbon;  ///< A VIP's.
        Ref<Button> avatarButton;
        std::array<Item, 3> items;  ///< Gift, emoji and dialogue.
    };

    explicit AvatarMenu(Refs refs) : _refs{refs} {}

    bool IsOpen() const { return _isOpen; }
    /// Switches the three buttons off for the bidding, and on again.
    void ToggleBazarState(bool on);

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

private:
    void OnCreate() override;
    Routine Unfold(bool open);

    Refs _refs;
    bool _isOpen = false;
};

}  // namespace orvenda
