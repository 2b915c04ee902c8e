#pragma once

#include <array>

#include "engine/component.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

class Animation;
class Button;
class ChipPile;
class Image;
class ParticleSystem;
class Ribbon_Controller;
class Text;
class Wheel_Controller;

/// The wheel's prize. A chest spins in when the wheel has finished, and shakes until the player opens it, which tells
/// the lobby. Chips then fly to their counter, or a discount's badge flies to the store, which is given the discount.
class Wheel_PopUP final : public Component {
public:
    /// The scale of `lenta` while the pop-up stands open.
    static constexpr float kStripScale = 2;

    struct Refs {
        Ref<Wheel_Controller> wheel_controller;
        Ref<Image> fade;                 ///< The dimmer; disabled at first.
        Ref<Node> window_rect;           ///< Inactive at first.
        Ref<Node> lenta;                 ///< The strip with the congratulation.
        Ref<Ribbon_Controller> banner;   ///< The wheel's title, which gives way to it.
        Ref<Animation> chest_anim;       ///< With the clips of chest_clips.hpp.
        Ref<ParticleSystem> psys_star;   ///< When the window has arrived.
        Ref<ParticleSystem> psys_chest;  ///< When the chest bursts.
        Ref<Button> getReward;
        std::array<Ref<ChipPile>, 3> chips;  ///< In the order of `ChipType`.
        Ref<Node> discount_rect;             ///< The badge, which rises from its parent's middle.
        Ref<Text> discount_text;
        Ref<Node> discount_collect_point;
    };

    explicit Wheel_PopUP(Refs refs) : _refs{refs} {}

    void StartReward();
    void Clicked();
    void CloseReward();

private:
    void OnStart() override;
    void Reset() const;
    Routine Appear();
    Routine BurstChest();
    Routine GiveChips(ChipType type);
    Routine GiveDiscount();
    Routine Close();

    Refs _refs;
};

}  // namespace orvenda
