#include "store/gold_chip_animation.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/text.hpp"
#include "store/buy_chips.hpp"
#include "store/chip_pile.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kPileOffset{0, 50};
constexpr float kAmountTopY = 200;
constexpr float kAmountFadeDelay = 0.5F;
constexpr float kAmountFadeTime = 0.8F;

}  // namespace

void GoldChipAnimation::ShowChips(int count) {
    if (!instance->IsRunning()) return;
    instance->StopAllRoutines();
    instance->StartRoutine(instance->Show(count));
}

// Chips that were caught between their spill and their flight must not be lying there when the packs come back.
void GoldChipAnimation::OnDisable() {
    _refs.pile->Reset();
}

Routine GoldChipAnimation::Show(int count) {
    ChipPile& pile = *_refs.pile;
    const Vec2 position = BuyChips::GetBoughtVIPPosition() + kPileOffset;
    pile.Reset();
    pile.GetNode().SetLocalPosition(position);
    pile.Label().SetNumber(count);
    pile.Spill(kAmountTopY - position.y);
    tween::Fade(pile.Label(), 0, kAmountFadeTime).Delay(kAmountFadeDelay);
    co_await Seconds{ChipPile::kSpillTime};
    co_await pile.FlyTo(_refs.collectPointRect);
}

}  // namespace orvenda
