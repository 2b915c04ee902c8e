#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The platform store's in-app purchases. Main thread only, the listener's calls included.
namespace orvenda::platform {

/// A consumable product as the player's store account sees it.
struct Product {
    std::string id;
    std::string localPrice;  ///< In plain decimal notation, as "5.49".
    std::string isoCurrencyCode;
    bool availableToPurchase = true;
};

/// A product that has been paid for.
struct Purchase {
    Product product;
    std::string receipt;  ///< No two purchases have the same.
};

struct PurchaseListener {
    std::function<void()> onInitialized;
    std::function<void(const std::string& reason)> onInitializeFailed;
    /// The purchase stays pending, also from one run to the next, and comes again after every initialisation until it
    /// is confirmed.
    std::function<void(const Purchase&)> onPurchased;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    /// Registers the catalogue, and answers with one of the listener's first two calls.
    virtual void Initialize(const std::vector<std::string>& consumableIds, PurchaseListener listener) = 0;
    /// Null when the store has no such product.
    virtual const Product* ProductWithId(std::string_view id) const = 0;
    /// Shows the platform's own dialog. Nothing is heard of a purchase that is cancelled or fails.
    virtual void InitiatePurchase(const Product& product) = 0;
    /// The purchase has been delivered, and is never reported again.
    virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

/// The purchase service of a desktop, which has none.
class UnavailablePurchaseService final : public PurchaseService {
public:
    void Initialize(const std::vector<std::string>&, PurchaseListener listener) override {
        listener.onInitializeFailed("This device has no purchase service");
    }
    const Product* ProductWithId(std::string_view) const override { return nullptr; }
    void InitiatePurchase(const Product&) override {}
    void ConfirmPendingPurchase(const Purchase&) override {}
};

}  // namespace orvenda::platform
