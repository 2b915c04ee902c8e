/*
 * Shows the chip ledger's figures in the upper bar: whenever the ledger reports a counted colour,
 * that colour's figure is read afresh and written to its text. Chests are created from a template
 * here, and each one comes back through the singleton for the point that its chips fly to.
 */
#include "store/menu_add_resources_manager.hpp"

#include "engine/ui/text.hpp"
#include "store/menu_add_resources_popup.hpp"

namespace orvenda {

void MenuAddResourcesManager::OnCreate() {
    Singleton::OnCreate();
    chips::onCounted.Connect(*this, &MenuAddResourcesManager::ShowFigure);
}

Node& MenuAddResourcesManager::CollectPoint(ChipType chipType) const {
    if (chipType == ChipType::Red) return *_refs.redCollectPoint;
    // Whatever is neither Red nor Green is taken as Yellow, here and in Counter.
    return chipType == ChipType::Green ? *_refs.greenCollectPoint : *_refs.yellowCollectPoint;
}

Text& MenuAddResourcesManager::Counter(ChipType chipType) const {
    if (chipType == ChipType::Red) return RedChipsText();
    return chipType == ChipType::Green ? GreenChipsText() : YellowChipsText();
}

void MenuAddResourcesManager::AddPopup(int redAmount, int greenAmount, int yellowAmount) {
    MenuAddResourcesPopup& popup = Instantiate(_refs.popupTemplate, GetNode());
    // The debt is recorded before the chest starts to arrive, so it doesn't depend on the player's
    // tap.
    popup.SetReward({redAmount, greenAmount, yellowAmount});
    popup.GetNode().SetAsFirstSibling();
    popup.Show();
}

void MenuAddResourcesManager::SetRedText(int amount) const {
    RedChipsText().SetNumber(amount);
}

void MenuAddResourcesManager::SetYellowText(int amount) const {
    YellowChipsText().SetNumber(amount);
}

void MenuAddResourcesManager::SetGreenText(int amount) const {
    GreenChipsText().SetNumber(amount);
}

void MenuAddResourcesManager::ShowAccount() const {
    for (const ChipType type : kChipTypes) ShowFigure(type);
}

void MenuAddResourcesManager::ShowFigure(ChipType chipType) const {
    Counter(chipType).SetNumber(chips::Figure(chipType));
}

Routine MenuAddResourcesManager::CountUpChips(int startValue, int endValue, float duration, ChipType chipType) {
    // Later changes are measured from this figure. Counting from 100 to 150 with a figure of 150,
    // a gain of 20 on the way makes it 170, so the value 130 is written as 150 and the count ends
    // at 170.
    const std::int64_t figureAtStart = chips::Figure(chipType);
    const auto write = [this, chipType, figureAtStart](int value) {
        Counter(chipType).SetNumber(value + (chips::Figure(chipType) - figureAtStart));
    };
    co_await tween::Count(*this, startValue, endValue, duration, write);
}

}  // namespace orvenda
