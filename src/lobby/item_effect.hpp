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
        Button* button = nullptr;  ///< On the tile's own node, which is scaled.
        Image* image = nullptr;    ///< The room's picture.
        Text* text = nullptr;      ///< The cost.
        Text* text2 = nullptr;     ///< The name.
        Text* totalScoreText = nullptr;
        Text* textUnlock = nullptr;  ///< Stands in for the cost while the room is locked.
        Image* img_chip = nullptr;

        Node* flare_tr = nullptr;  ///< Turns.
        Image* f_img = nullptr;    ///< The glows: these two are steady,
        Image* b_img = nullptr;
        Image* f_img_2 = nullptr;  ///< and this one pulses.
        ParticleSystem* psys = nullptr;
        ParticleSystem* particle_blow = nullptr;  ///< The burst of a click, which all tiles share.

        Ribbon_Controller* ribbon_controller = nullptr;
        CanvasGroup* ribbon_group = nullptr;
        Node* lock_trans = nullptr;
        Image* lock_up = nullptr;
        Image* lock_down = nullptr;

        Color color;  ///< Of the glows.
        Color text_inactive_color{1, 1, 1, 0.2F};
        Color image_lock_color{0.5F, 0.5F, 0.5F, 1};
    };

    explicit Item_Effect(const Refs& refs) : _refs{refs} {}

    void Lock(bool b);

    void Enable_Button(bool b) override;
    void OnFocused() override;
    void OnFocusLost() override { _focusing.Stop(); }
    void Update_Distance(float d, float max_d) override;

    void OnPointerDown(const PointerEvent& event) override;
    /// A mouse stays over the tile when it lets go.
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

private:
    void OnCreate() override;
    void OnFixedStep() override;
    /// A hidden tile does not hear the pointer leave.
    void OnDisable() override { SetPressed(false); }

    void Reset();
    void Decorate(float closeness) const;
    void Glow(float closeness) const;
    void Darken() const;
    void TintLabels(Color tint) const;
    void SetPressed(bool pressed);
    Routine TakeFocus();
    void RattleLock() const;
    void ButtonClick() const;

    Refs _refs;
    bool _unlocked = true;
    bool _pressed = false;
    bool _inZone = false;
    bool _ribbonOpened = false;
    RoutineHandle _focusing;
};

}  // namespace orvenda
