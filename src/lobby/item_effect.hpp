#pragma once

#include "lobby/carousel.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Ribbon_Controller;
class Text;

/// A room's tile: it grows, brightens and glows as it nears the carousel's centre, gives way under a press, and rattles
/// its lock while the room is locked.
class Item_Effect final : public CarouselItem, public PressHandler, public HoverHandler {
public:
    struct Refs {
        Ref<Button> button;  ///< On the tile's own node, which is scaled.
        Ref<Image> image;    ///< The room's picture.
        Ref<Text> text;      ///< The cost.
        Ref<Text> text2;     ///< The name.
        Ref<Text> totalScoreText;
        Ref<Text> textUnlock;  ///< Stands in for the cost while the room is locked.
        Ref<Image> img_chip;

        Ref<Node> flare_tr;  ///< Turns.
        Ref<Image> f_img;    ///< The glows: these two are steady,
        Ref<Image> b_img;
        Ref<Image> f_img_2;  ///< and this one pulses.
        Ref<ParticleSystem> psys;
        Ref<ParticleSystem> particle_blow;  ///< The burst of a click, which all tiles share.

        Ref<Ribbon_Controller> ribbon_controller;
        Ref<CanvasGroup> ribbon_group;
        Ref<Node> lock_trans;
        Ref<Image> lock_up;
        Ref<Image> lock_down;

        Color color;  ///< Of the glows.
        Color text_inactive_color{1, 1, 1, 0.2F};
        Color image_lock_color{0.5F, 0.5F, 0.5F, 1};
    };

    explicit Item_Effect(const Refs& refs) : _refs{refs} {}

    void Lock(bool b);

    void Enable_Button(bool b) override;
    void OnFocused() override;
    /// Puts away what the focus brought out, however far that had come, at the next frame unless the focus comes
    /// back before it.
    void OnFocusLost() override;
    void Update_Distance(float d, float max_d) override;

    void OnPointerDown(const PointerEvent& event) override;
    /// A mouse stays over the tile when it lets go.
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnFrame() override;
    /// A hidden tile does not hear the pointer leave.
    void OnDisable() override { SetPressed(false); }

    void Reset();
    void Decorate(float closeness) const;
    void Glow(float closeness) const;
    void Darken() const;
    void TintLabels(Color tint) const;
    void SetPressed(bool pressed);
    Routine TakeFocus();
    void PutAway();
    void RattleLock() const;
    void ButtonClick() const;

    Refs _refs;
    bool _unlocked = true;
    bool _pressed = false;
    bool _inZone = false;
    bool _ribbonOpened = false;
    bool _isPutAwayOwed = false;  ///< The focus went, and may yet come back in the same frame.
    RoutineHandle _focusing;
};

}  // namespace orvenda
