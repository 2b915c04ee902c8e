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
        Wheel_Controller* wheel_controller = nullptr;
        Image* fade = nullptr;                 ///< The dimmer; disabled at first.
        Node* window_rect = nullptr;           ///< Inactive at first.
        Node* lenta = nullptr;                 ///< The strip with the congratulation.
        Ribbon_Controller* banner = nullptr;   ///< The wheel's title, which gives way to it.
        Animation* chest_anim = nullptr;       ///< With the clips of chest_clips.hpp.
        ParticleSystem* psys_star = nullptr;   ///< When the window has arrived.
        ParticleSystem* psys_chest = nullptr;  ///< When the chest bursts.
        Button* getReward = nullptr;
        std::array<ChipPile*, 3> chips{};  ///< In the order of `ChipType`.
        Node* discount_rect = nullptr;     ///< The badge, which rises from its parent's middle.
        Text* discount_text = nullptr;
        Node* discount_collect_point = nullptr;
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
