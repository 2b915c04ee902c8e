/*
 * Connects the store's screens, the platform's purchase service and the game server.
 * InitializePurchasing registers the whole catalogue, and the service's answer moves the state on
 * and shows the offer. Until then prices and currencies throw, and a purchase is dropped. A
 * purchase goes from its pack's index to a product id and on to the service, which comes back
 * through ProcessPurchase. That sends the receipt to the server, whose callback confirms the
 * purchase.
 */
#include "store/iap_manager.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/engine.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "net/reporting_service.hpp"
#include "platform/purchases.hpp"
#include "platform/services.hpp"
#include "store/buy_chips.hpp"

namespace orvenda {
namespace {

using Id = std::string_view;

// The first index is the multiplier less 1 and the second is the pack, so row 2 and index 1 give
// "zrx3.30000.red". The packs must keep the same order in each row, since callers pass bare
// indices.
constexpr std::array<std::array<Id, 4>, IAPManager::kHighestDiscount> productID_redChips{{
    {"zr.13000.red", "zr.30000.red", "zr.65000.red", "zr.150000.red"},
    {"zrx2.13000.red", "zrx2.30000.red", "zrx2.65000.red", "zrx2.150000.red"},
    {"zrx3.13000.red", "zrx3.30000.red", "zrx3.65000.red", "zrx3.150000.red"},
    {"zrx4.13000.red", "zrx4.30000.red", "zrx4.65000.red", "zrx4.150000.red"},
}};
constexpr std::array<Id, 3> productID_goldChips{"zr.30.goldchip", "zr.110.goldchip", "zr.500.goldchip"};
constexpr std::array<Id, 3> productID_vip{"zr.1week.vip", "zr.1month.vip", "zr.365year.vip"};

std::vector<std::string> Catalogue() {
    std::vector<std::string> ids;
    const auto add = [&ids](std::span<const Id> row) { ids.insert(ids.end(), row.begin(), row.end()); };
    // All multipliers are registered at once, because a later offer only changes the stored
    // discount and does not register again.
    for (const auto& row : productID_redChips) add(row);
    add(productID_goldChips);
    add(productID_vip);
    return ids;
}

/// Throws `std::out_of_range` for an index outside the list.
template <class List>
const auto& EntryOf(const List& list, int index) {
    // A negative index becomes a huge unsigned one, so the bounds check of `at` catches it too.
    return list.at(static_cast<std::size_t>(index));
}

/// Null for a product that the store lacks. Throws while the store is not initialised.
const platform::Product* ProductOf(Id id) {
    if (!IAPManager::IsInitialized()) throw std::runtime_error{"The store is not initialised"};
    return Platform().purchases->ProductWithId(id);
}

IAPManager::Prices PricesOf(std::span<const Id> ids) {
    IAPManager::Prices prices;
    for (const Id id : ids) {
        const platform::Product* product = ProductOf(id);
        // A missing product keeps its place as an empty text, or the prices after it would slip to
        // the wrong packs.
        prices.push_back(product ? product->localPrice : "");
    }
    return prices;
}

/// That of the first product that the store has; all of a list's products are sold in one currency.
std::string CurrencyOf(std::span<const Id> ids) {
    for (const Id id : ids) {
        if (const platform::Product* product = ProductOf(id)) return product->isoCurrencyCode;
    }
    return "";
}

}  // namespace

PurchaseProductIndexOutOfRangeException::PurchaseProductIndexOutOfRangeException(std::string_view message,
                                                                                 int discountValue, int indexValue)
    : std::out_of_range{fmt::format("{} discount {} index {}", message, discountValue, indexValue)} {}

void IAPManager::OnCreate() {
    // The first manager stays the instance, and a later one does not replace it.
    if (!instance) instance = this;
}

void IAPManager::InitializePurchasing(int discount, std::int64_t endDate) {
    // The offer is stored before the state is checked, so a call made while the service is still
    // starting replaces the offer that OnInitialized will show.
    _discount = discount;
    _endDate = endDate;
    if (_state != State::NotInitialized) return;

    _state = State::Initializing;
    const Handle<IAPManager> self = this;
    Platform().purchases->Initialize(
        Catalogue(), {.onInitialized = [self] { self->OnInitialized(); },
                      .onInitializeFailed = [self](const std::string&) { self->OnInitializeFailed(); },
                      .onPurchased = [self](const platform::Purchase& purchase) { self->ProcessPurchase(purchase); }});
}

void IAPManager::OnInitialized() {
    // The state comes first, because the price and currency methods throw until it is set.
    _state = State::Initialized;
    PopUps::SetWaitingScreen(false, 0, false);
    // The service delivers the pending purchases after this, which nothing on the screen may hold up.
    try {
        BuyChips::SetNums(_discount, _endDate);
    } catch (const std::exception& failure) {
        ReportingService::Send(failure);
    }
}

void IAPManager::OnInitializeFailed() {
    // Going back to this state lets the next InitializePurchasing try again.
    _state = State::NotInitialized;
    PopUps::SetWaitingScreen(false, 0, false);
}

IAPManager::Prices IAPManager::GetPrices_RedChips(int discount) {
    // A discount of 3 reads row 2. One of 0 or less becomes -1 and one above 4 lies past the last
    // row, and both throw. Without the `max`, the lowest int less 1 would overflow.
    return PricesOf(EntryOf(productID_redChips, std::max(discount, 0) - 1));
}

IAPManager::Prices IAPManager::GetPrices_GoldChips() {
    return PricesOf(productID_goldChips);
}

IAPManager::Prices IAPManager::GetPrices_VIP() {
    return PricesOf(productID_vip);
}

std::string IAPManager::GetCurrency_RedChips() {
    return CurrencyOf(productID_redChips[0]);
}

std::string IAPManager::GetCurrency_GoldChips() {
    return CurrencyOf(productID_goldChips);
}

std::string IAPManager::GetCurrency_VIP() {
    return CurrencyOf(productID_vip);
}

void IAPManager::PurchaseProduct_RedChips(int index, int row) {
    try {
        instance->BuyProductID(EntryOf(EntryOf(productID_redChips, row), index));
    } catch (const std::exception& failure) {
        // The discount in the report is the row, so multiplier 3 is reported as 2. Any failure
        // inside the purchase call ends up here too, not just a bad index.
        ReportingService::Send(PurchaseProductIndexOutOfRangeException{failure.what(), row, index});
    }
}

void IAPManager::PurchaseProduct_GoldChips(int index) {
    // Unlike with the red packs, a bad index is thrown to the caller.
    instance->BuyProductID(EntryOf(productID_goldChips, index));
}

void IAPManager::PurchaseProduct_VIP(int index) {
    instance->BuyProductID(EntryOf(productID_vip, index));
}

void IAPManager::BuyProductID(std::string_view productId) const {
    if (_state != State::Initialized) return;
    const platform::Product* product = Platform().purchases->ProductWithId(productId);
    if (product && product->availableToPurchase) Platform().purchases->InitiatePurchase(*product);
}

void IAPManager::ProcessPurchase(const platform::Purchase& purchase) const {
    const platform::Product& product = purchase.product;
    // The signal goes out before the server has the receipt, so a listener must not take it as a
    // credit.
    if (std::ranges::count(productID_goldChips, product.id) > 0) onGoldChipPurchased.Emit();
    FrontEndManager::instance->post_sendBuyChips(
        purchase.receipt, product.isoCurrencyCode, product.localPrice,
        [purchase] { Platform().purchases->ConfirmPendingPurchase(purchase); });
}

}  // namespace orvenda
