/*
 * Moves one colour's chips by tweens: from their rests to their slots, then on to a counter. The
 * rests are recorded at construction, before anything moves, so that `Reset` can undo a spill or a
 * flight at any point.
 */
#include "store/chip_pile.hpp"

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr float kShortestScatter = 1;
constexpr float kLongestScatter = 1.5F;
constexpr float kShortestGap = 0.05F;
constexpr float kLongestGap = 0.12F;
constexpr float kVanishDelay = 0.4F;
constexpr float kVanishTime = 0.2F;

void PutBack(Graphic& graphic, Vec2 rest) {
    tween::Kill(graphic);
    // Fades run on the graphic and moves on its node, so both have to be stopped.
    tween::Kill(graphic.GetNode());
    graphic.color.a = 1;
    graphic.GetNode().anchoredPosition = rest;
}

}  // namespace

ChipPile::ChipPile(Refs refs) : _refs{std::move(refs)}, _labelRest{Label().GetNode().anchoredPosition} {
    for (const Image* chip : _refs.chips) _chipRests.push_back(chip->GetNode().anchoredPosition);
}

void ChipPile::Reset() {
    for (size_t i = 0; i < _refs.chips.size(); ++i) {
        PutBack(*_refs.chips[i], _chipRests[i]);
        _refs.chips[i]->GetNode().SetActive(false);
    }
    PutBack(Label(), _labelRest);
    Label().SetEnabled(false);
}

void ChipPile::Spill(float labelY) {
    for (size_t i = 0; i < _refs.chips.size(); ++i) {
        Node& chip = _refs.chips[i]->GetNode();
        chip.SetActive(true);
        const float time = Random::Range(kShortestScatter, kLongestScatter);
        tween::LocalPosition(chip, _refs.slots.at(i), time).Ease(ease::OutExpo);
    }
    Label().SetEnabled(true);
    tween::LocalY(Label().GetNode(), labelY, kSpillTime).Ease(ease::OutQuart);
}

Routine ChipPile::FlyTo(Handle<Node> collectPoint) {
    const float gap = Random::Range(kShortestGap, kLongestGap);
    for (Image* chip : _refs.chips) {
        // A scatter takes up to 1.5 seconds but `kSpillTime` is only 0.8, so a chip may still be
        // on its way to its slot.
        tween::Kill(chip->GetNode());
        tween::WorldPosition(chip->GetNode(), collectPoint->WorldPosition(), kFlightTime).Ease(ease::OutCubic);
        // The chip is gone after 0.6 seconds, just before its flight of 0.7 ends.
        tween::Fade(*chip, 0, kVanishTime).Delay(kVanishDelay);
        co_await Seconds{gap};
    }
}

}  // namespace orvenda
