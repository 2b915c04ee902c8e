#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sprite.hpp"
#include "lobby/carousel.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Image;
class Ribbon_Controller;
class Text;

/// A tournament's card. It is grey while it counts down to the start, can be tapped while it counts down to the end,
/// and is then grey without a count. It grows and brightens as it nears the carousel's centre.
class Item_Effect_Tour final : public CarouselItem, public PressHandler, public HoverHandler {
public:
    struct Refs {
        Ref<Button> button;  ///< On the card's own node, which is scaled.
        Ref<Node> face;      ///< Gives way under a press, with both pictures on it.
        Ref<Image> image;
        std::vector<Sprite> pictures;  ///< For `image`; the cards take them in turn.
        Ref<Image> back_img;           ///< Fades in behind it.
        Ref<Text> text_name;
        Ref<Text> text_timer;
        Ref<Image> timer_icon;
        Ref<Ribbon_Controller> ribbon_controller;
        Ref<CanvasGroup> ribbon_group;
        Ref<Node> lock_trans;  ///< A mark that shakes on focus.

        float normalSizeDelta = 1;   ///< The scale away from the centre,
        float maxSizeDelta = 0.03F;  ///< and what each world unit of closeness adds.
        Color text_inactive_color{1, 1, 1, 0.2F};
    };

    explicit Item_Effect_Tour(Refs refs) : _refs{std::move(refs)} {}

    void SetIndex(int index);
    void UpdateName(std::string_view name) const;
    /// The dates are milliseconds since 1970.
    void InitTimer(std::int64_t startDate, std::int64_t endDate);

    void Enable_Button(bool b) override;
    void OnFocused() override;
    /// Puts away what the focus brought out, however far that had come, at the next frame unless the focus comes
    /// back before it.
    void OnFocusLost() override;
    void Update_Distance(float d, float max_d) override;

    void OnPointerDown(const PointerEvent& event) override;
    /// A mouse stays over the card when it lets go.
    void OnPointerUp(const PointerEvent& event) override { OnPointerExit(event); }
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void StartTimer();
    Routine FollowTournament();
    void SetInteractable(bool value) const;

    void Reset();
    void Decorate(float closeness) const;
    Routine TakeFocus();
    void PutAway();

    Refs _refs;
    int _index = 0;
    std::int64_t _startDate = 0;
    std::int64_t _endDate = 0;
    RoutineHandle _timer;
    bool _inZone = false;
    bool _ribbonOpened = false;
    bool _isFocusOwed = false;    ///< It was centred while the carousel was hidden.
    bool _isPutAwayOwed = false;  ///< The focus went, and may yet come back in the same frame.
    RoutineHandle _focusing;
};

}  // namespace orvenda
