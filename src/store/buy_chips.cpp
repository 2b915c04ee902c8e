/*
 * Fills the store's packs with prices and passes each press on to the purchase service. The static
 * functions work on `instance`, so `OnCreate` must have run before them. `SetNums` writes the
 * prices and hands the discount to `SetRedChips`, which fixes its end and restarts the watch
 * routine. When the time is up, that routine puts the plain prices back and asks for the game
 * configuration again. `_discount` holds the multiplier on show, and a press on a red pack buys by
 * it.
 */
#include "store/buy_chips.hpp"

#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "net/front_end_manager.hpp"
#include "net/reporting_service.hpp"
#include "store/iap_manager.hpp"
#include "store/price_label.hpp"

namespace orvenda {
namespace {

constexpr int kNoDiscount = 1;
constexpr float kWatchInterval = 1;

constexpr float kShineLowAlpha = 0.7F;
constexpr float kShineTime = 2;
constexpr float kAppearDelay = 0.5F;
constexpr float kAppearTime = 0.2F;
constexpr float kVanishTime = 0.1F;

double Now() {
    return static_cast<double>(Clock::WallMilliseconds());
}

}  // namespace

void BuyChips::OnCreate() {
    instance = this;
    // The new value is ignored: `ToggleSwitched` reads all the toggles anew, so it may run several
    // times for one switch without harm.
    for (Toggle* tab : _refs.tabToggles) tab->onValueChanged.Connect(*this, [this](bool) { ToggleSwitched(); });
}

void BuyChips::OnEnable() {
    // The low end of the pulse, from which the endless tint swings to white and back until
    // `OnDisable` kills it.
    _refs.imageShine->color = kWhite.WithAlpha(kShineLowAlpha);
    tween::Tint(*_refs.imageShine, kWhite, kShineTime).Ease(ease::InOutExpo).Loops(kForever, Loop::Yoyo);
    _discountWatch = StartRoutine(StartTimerIE());
}

void BuyChips::OnDisable() {
    tween::Kill(*_refs.imageShine);
}

void BuyChips::Init() {
    BuyChips& self = *instance;
    const auto wire = [&self](Button* button, auto purchase, std::size_t index) {
        // Without this a second `Init` would leave two handlers on a button, and one press would
        // buy twice.
        button->onClick.Disconnect(self);
        button->onClick.Connect(self, [&self, purchase, index] { (self.*purchase)(static_cast<int>(index)); });
    };
    const Refs& refs = self._refs;
    for (std::size_t i = 0; i < refs.red.size(); ++i) wire(refs.red[i].button, &BuyChips::PurchaseRedChips, i);
    // Every `Shelf` has three packs, so one index serves all of them. The pop-up's gold packs buy
    // the same products as the store's.
    for (std::size_t i = 0; i < refs.gold.buttons.size(); ++i) {
        wire(refs.gold.buttons[i], &BuyChips::PurchaseGoldChips, i);
        wire(refs.goldNotEnough.buttons[i], &BuyChips::PurchaseGoldChips, i);
        wire(refs.vip.buttons[i], &BuyChips::PurchaseVIP, i);
    }
}

void BuyChips::PurchaseRedChips(int index) const {
    // The discount is passed counted from 0: no discount, which is 1 here, becomes 0, and a
    // multiplier of 3 becomes 2.
    IAPManager::PurchaseProduct_RedChips(index, _discount - 1);
}

void BuyChips::PurchaseGoldChips(int index) const {
    IAPManager::PurchaseProduct_GoldChips(index);
}

void BuyChips::PurchaseVIP(int index) {
    // Noted before the purchase starts, so the position is already this pack's whenever the
    // outcome arrives.
    _vipBoughtPosition = _refs.vip.buttons.at(static_cast<std::size_t>(index))->GetNode().LocalPosition();
    IAPManager::PurchaseProduct_VIP(index);
}

void BuyChips::SetNums(int discount, std::int64_t endDate) {
    if (!IAPManager::IsInitialized()) return;
    instance->SetRedChips(discount, endDate);
    instance->SetVIPPrices();
    instance->SetGoldChipsPrices();
}

void BuyChips::SetRedChips(int discount, std::int64_t endDate) {
    // A multiplier out of range leaves the earlier offer, its end and its watch as they were.
    if (discount < kNoDiscount || discount > IAPManager::kHighestDiscount) return;
    // The end is fixed here, so that opening the store again does not prolong the offer.
    _discountEnd = Now() + static_cast<double>(endDate);
    // Watching an offer that arrives already over would ask for the configuration without end.
    ShowRedChips(endDate > 0 ? discount : kNoDiscount);
    _discountWatch.Stop();
    // When this is skipped, `OnEnable` starts the watch later, against the same `_discountEnd`.
    if (IsRunning()) _discountWatch = StartRoutine(StartTimerIE());
}

void BuyChips::ShowRedChips(int discount) {
    const IAPManager::Prices prices = IAPManager::GetPrices_RedChips(discount);
    const std::string currency = IAPManager::GetCurrency_RedChips();
    const bool isDiscounted = discount != kNoDiscount;
    for (std::size_t i = 0; i < _refs.red.size(); ++i) {
        const RedPack& pack = _refs.red[i];
        pack.price->SetText(PriceLabel(currency, prices.at(i)));
        pack.background->sprite = _refs.backgroundSprites[isDiscounted ? 1 : 0];
        // Without a discount the ribbons alternate: packs 0 and 2 wear the first, packs 1 and 3
        // the second.
        pack.ribbon1->SetActive(!isDiscounted && i % 2 == 0);
        pack.ribbon2->SetActive(!isDiscounted && i % 2 == 1);
        pack.ribbon3->SetActive(isDiscounted);
        for (Text* count : {pack.chips1, pack.chips2, pack.chips31}) count->SetNumber(kChips[i]);
        // With a multiplier of 3 the smallest pack shows 39,000 beside its usual 13,000.
        pack.chips32->SetNumber(std::int64_t{discount} * kChips[i]);
        pack.multiplier->SetText(std::to_string(discount) + 'X');
    }
    _discount = discount;
}

void BuyChips::SetVIPPrices() const {
    WritePrices(_refs.vip.prices, IAPManager::GetCurrency_VIP(), IAPManager::GetPrices_VIP());
}

void BuyChips::SetGoldChipsPrices() const {
    // A failure is reported and goes no further, so it cannot undo the red and VIP prices, which
    // `SetNums` writes first.
    try {
        for (const Shelf* shelf : {&_refs.gold, &_refs.goldNotEnough}) {
            WritePrices(shelf->prices, IAPManager::GetCurrency_GoldChips(), IAPManager::GetPrices_GoldChips());
        }
    } catch (const std::exception& failure) {
        ReportingService::Send(failure);
    }
}

// It looks at the clock once a second, so the end can be noticed about a second late.
Routine BuyChips::StartTimerIE() {
    if (_discount == kNoDiscount) co_return;
    while (Now() < _discountEnd) co_await Seconds{kWatchInterval};
    DiscountEnd();
}

void BuyChips::DiscountEnd() {
    // The offer goes at once, whether or not the server then answers with another.
    ShowRedChips(kNoDiscount);
    StartRoutine(FrontEndManager::instance->get_getGameConfig());
}

void BuyChips::Appear(bool value) {
    const auto fade = [value](auto& part) {
        tween::Fade(part, value ? 1 : 0, value ? kAppearTime : kVanishTime).Delay(value ? kAppearDelay : 0);
    };
    fade(*instance->_refs.canvasGroupTabs);
    fade(*instance->_refs.imageBackground);
}

void BuyChips::EnableTab(int index) {
    const auto& tabs = instance->_refs.tabToggles;
    Toggle& chosen = *tabs.at(static_cast<std::size_t>(index));
    for (Toggle* tab : tabs) tab->SetOn(tab == &chosen);
    // Called outright, so that the contents match the tabs even if no toggle changed its value.
    instance->ToggleSwitched();
}

void BuyChips::ToggleSwitched() const {
    for (std::size_t i = 0; i < _refs.tabToggles.size(); ++i) {
        _refs.tabContentGameobjects[i]->SetActive(_refs.tabToggles[i]->IsOn());
    }
}

}  // namespace orvenda
