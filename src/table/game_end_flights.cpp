// GameEnd: what flies to the upper bar.
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/upper_panel.hpp"
#include "store/menu_add_resources_manager.hpp"
#include "table/game_end.hpp"

namespace orvenda {
namespace {

constexpr float kFlightTime = 0.5F;
constexpr float kVanishTime = 0.2F;
constexpr float kChipInterval = 0.1F;
constexpr float kChipSwellTime = 0.2F;
constexpr float kChipShrinkDelay = 0.25F;
constexpr float kSwollenChipScale = 1.3F;
constexpr float kLandedChipScale = 0.5F;
constexpr float kLandedExpScale = 0.2F;

// StoreNumbers has already put the new totals in the ledger, so the old balance is found by going
// back: a figure of 500 after winning 120 gives 380. The subtraction is done in 64 bits because a
// negative amount could take it past the range of int.
int BalanceBefore(ChipType type, int amountWon) {
    return chips::Saturate(std::int64_t{chips::Figure(type)} - amountWon);
}

// Position, scale and colour are set anew because the last flight left the chip small and
// transparent. With a delay of 0.3 it flies from 0.3 to 0.8 seconds, swells until 0.5, shrinks
// from 0.55 and fades from 0.8 to 1.0.
void FlyChip(Image& chip, const Node& from, const Node& to, float delay) {
    Node& node = chip.GetNode();
    node.SetWorldPosition(from.WorldPosition());
    node.SetScale(1);
    chip.color = kWhite;
    tween::WorldPosition(node, to.WorldPosition(), kFlightTime).Delay(delay).Ease(ease::OutExpo);
    tween::Scale(node, kSwollenChipScale, kChipSwellTime).Delay(delay);
    tween::Scale(node, kLandedChipScale, kFlightTime).Delay(delay + kChipShrinkDelay);
    tween::Fade(chip, 0, kVanishTime).Delay(delay + kFlightTime);
}

}  // namespace

// The counters start from the balances before the game, so that the flying chips can count them
// up.
void GameEnd::ShowUpperBar() {
    const auto& counters = MenuAddResourcesManager::Instance();
    counters->SetRedText(BalanceBefore(ChipType::Red, _result.redChips));
    counters->SetGreenText(BalanceBefore(ChipType::Green, _result.greenChips));
    UpperPanel::Instance()->Show();
    _showsUpperBar = true;
}

void GameEnd::HideUpperBar() {
    // The flag makes repeated calls harmless and leaves alone a bar that this screen did not show.
    // Disable() calls this whether or not the bar is up.
    if (std::exchange(_showsUpperBar, false)) UpperPanel::Instance()->Hide();
}

void GameEnd::FlyChips() {
    const Flights& flights = _refs.flights;
    const UpperPanel& bar = *UpperPanel::Instance();
    flights.cacheChipsCanvas->SetEnabled(true);
    FlyChips(ChipType::Red, _result.redChips, flights.redChipsImages, *Shown().redChipsStartPosRect,
             bar.RedChipsRectTransform());
    FlyChips(ChipType::Green, _result.greenChips, flights.greenChipsImages, *Shown().greenChipsStartPosRect,
             bar.GreenChipsRectTransform());
}

void GameEnd::FlyChips(ChipType type, int amount, const std::vector<Image*>& images, const Node& from, const Node& to) {
    // Both colours share one canvas, so a colour with nothing to fly has to hide its own images.
    for (Image* chip : images) chip->SetEnabled(amount != 0);
    if (amount == 0) return;

    for (size_t i = 0; i < images.size(); ++i) FlyChip(*images[i], from, to, kChipInterval * static_cast<float>(i));
    const auto& counters = MenuAddResourcesManager::Instance();
    // The count starts with the first chip and lasts as long as one flight, however many images
    // there are.
    StartRoutine(counters->CountUpChips(BalanceBefore(type, amount), chips::Figure(type), kFlightTime, type));
}

void GameEnd::FlyExperience() const {
    const Text& original = *Shown().expText;
    tween::Complete(*Shown().points.rect);  // The copy must start from where the page comes to rest.
    Text& copy = *_refs.flights.expCloneText;
    copy.style = original.style;
    // This also brings back the alpha that the last flight faded to 0.
    copy.color = original.color;
    copy.SetText(original.GetText());
    Node& node = copy.GetNode();
    node.SetWorldPosition(original.GetNode().WorldPosition());
    node.SetScale(1);
    _refs.flights.cachePointsCanvas->SetEnabled(true);

    UpperPanel& bar = *UpperPanel::Instance();
    tween::WorldPosition(node, bar.XpFillbarRectTransform().WorldPosition(), kFlightTime).Ease(ease::InBack);
    // Shrinking starts on arrival, together with the shorter fade, so the copy is gone before it
    // reaches its final scale.
    tween::Scale(node, kLandedExpScale, kFlightTime).Delay(kFlightTime);
    tween::Fade(copy, 0, kVanishTime).Delay(kFlightTime);
    bar.SmoothAddXp(_result.exp, _result.edge);
}

}  // namespace orvenda
