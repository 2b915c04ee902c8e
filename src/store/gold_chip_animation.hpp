#pragma once

#include "engine/component.hpp"

namespace orvenda {

class ChipPile;

/// The gold that comes with a VIP pack: it spills from the pack's tile and flies to the counter. It credits nothing.
/// Its node lies among the store's VIP packs, and shares their space.
class GoldChipAnimation final : public Component {
public:
    struct Refs {
        Ref<ChipPile> pile;
        Handle<Node> collectPointRect;
    };

    explicit GoldChipAnimation(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<GoldChipAnimation> instance;

    /// Plays only while the VIP packs are shown.
    static void ShowChips(int count);

private:
    void OnCreate() override { instance = this; }
    void OnDisable() override;
    Routine Show(int count);

    Refs _refs;
};

}  // namespace orvenda
