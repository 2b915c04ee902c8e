#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/signal.hpp"

namespace orvenda {

namespace platform {
struct Purchase;
}

struct PurchaseProductIndexOutOfRangeException : std::out_of_range {
    PurchaseProductIndexOutOfRangeException(std::string_view message, int discountValue, int indexValue);
};

/// Sells the catalogue through the platform's purchase service, and takes each receipt to the game server, which alone
/// credits the player. A purchase stays pending with the service until the server has taken its receipt.
class IAPManager final : public Component {
public:
    /// The red packs have a row of products for each multiplier from 1, which is no discount, up to this.
    static constexpr int kHighestDiscount = 4;

    /// Local prices in plain decimal notation, in the order of the packs; empty for a product that the store lacks.
    using Prices = std::vector<std::string>;

    static inline Handle<IAPManager> instance;

    Signal<> onGoldChipPurchased;

    static bool IsInitialized() { return instance && instance->_state == State::Initialized; }
    /// Notes the offer, which the store shows once the service is ready, and starts the service unless it is started.
    /// `endDate` is the milliseconds that are left of the offer.
    void InitializePurchasing(int discount, std::int64_t endDate);

    // These throw while the store is not initialised. A currency is empty when the store has none of the products.
    static Prices GetPrices_RedChips(int discount);
    static Prices GetPrices_GoldChips();
    static Prices GetPrices_VIP();
    static std::string GetCurrency_RedChips();
    static std::string GetCurrency_GoldChips();
    static std::string GetCurrency_VIP();

    /// `row` is the multiplier less 1. A place outside the catalogue is reported.
    static void PurchaseProduct_RedChips(int index, int row);
    static void PurchaseProduct_GoldChips(int index);
    static void PurchaseProduct_VIP(int index);
    /// Does nothing while the store is not initialised, or does not offer the product.
    void BuyProductID(std::string_view productId) const;

private:
    enum class State : std::uint8_t { NotInitialized, Initializing, Initialized };

    void OnCreate() override;
    void OnInitialized();
    void OnInitializeFailed();
    void ProcessPurchase(const platform::Purchase& purchase) const;

    State _state = State::NotInitialized;
    int _discount = 1;
    std::int64_t _endDate = 0;
};

}  // namespace orvenda
