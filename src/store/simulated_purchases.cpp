/*
 * Stands in for a real store: it prices the requested products from a fixed table, asks in a
 * dialog how a purchase should end, and reports a sale to the listener. Each sale is written to
 * the preferences as a JSON receipt and stays there until it is confirmed. Initialize has to come
 * first, as it supplies the listener and the products that later calls use. Receipts still
 * unconfirmed are reported again at the next Initialize.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/clock.hpp"
#include "engine/main_thread.hpp"
#include "localisation/text_table.hpp"
#include "net/json.hpp"
#include "platform/preferences.hpp"
#include "platform/sandbox.hpp"
#include "store/price_label.hpp"
#include "store/simulated_services.hpp"

namespace orvenda {
namespace {

using platform::Product;
using platform::Purchase;

constexpr const char* kPendingKey = "sandbox_pending_purchases";
constexpr const char* kCountKey = "sandbox_purchase_count";

constexpr FixedText kTitle{"Purchase", "Покупка"};
constexpr FixedText kMessage{"{} for {}\nNo real money is spent.", "{} за {}\nНе се харчат истински пари."};
constexpr FixedText kBuy{"Buy", "Купи"};
constexpr FixedText kCancel{"Cancel", "Отказ"};
constexpr FixedText kFail{"Fail", "Грешка"};

/// By the ending of a product's id.
constexpr std::array<std::pair<std::string_view, const char*>, 10> kPrices{{
    {".13000.red", "1.99"},
    {".30000.red", "3.99"},
    {".65000.red", "7.99"},
    {".150000.red", "14.99"},
    {".30.goldchip", "0.99"},
    {".110.goldchip", "2.99"},
    {".500.goldchip", "9.99"},
    {".1week.vip", "1.99"},
    {".1month.vip", "4.99"},
    {".365year.vip", "29.99"},
}};

// The pending receipts have no copy in memory: each operation reads the list from the preferences
// and writes it back whole.
class SimulatedPurchases final : public platform::PurchaseService {
public:
    SimulatedPurchases(platform::Sandbox& sandbox, platform::Preferences& preferences)
        : _sandbox(sandbox), _preferences(preferences) {}

    void Initialize(const std::vector<std::string>& consumableIds, platform::PurchaseListener listener) override {
        _listener = std::move(listener);
        // Keeps a repeated Initialize from listing products twice.
        _products.clear();
        for (const std::string& id : consumableIds) {
            for (const auto& [ending, price] : kPrices) {
                // An id ending in ".500.goldchip" costs 9.99. The leading dot matters: without it,
                // ".1500.goldchip" would match as well. An id that fits no ending gets no product.
                if (id.ends_with(ending)) _products.push_back({id, price, "USD"});
            }
        }
        // The listener hears that the store is ready before any old purchase arrives. The loop
        // walks its own copy of the list, so a purchase may be confirmed from within the callback.
        MainThread::Post([this] {
            _listener.onInitialized();
            for (const JsonNode& receipt : Pending()) Report(receipt);
        });
    }

    const Product* ProductWithId(std::string_view id) const override {
        const auto found = std::ranges::find(_products, id, &Product::id);
        // The pointer leads into `_products` and is good only until the next Initialize.
        return found == _products.end() ? nullptr : &*found;
    }

    void InitiatePurchase(const Product& product) override {
        // The format text is picked by language at run time, hence `fmt::runtime`; a price of 3.99
        // in USD appears as "$3.99".
        _sandbox.Ask({.title = kTitle(),
                      .message = fmt::format(fmt::runtime(kMessage()), product.id,
                                             PriceLabel(product.isoCurrencyCode, product.localPrice)),
                      .outcomes = {kBuy(), kCancel(), kFail()},
                      .onPicked = [this, id = product.id](std::size_t picked) {
                          // The index follows the order of `outcomes`, so 0 is the buy button. The
                          // id is captured by value because the answer may come after the caller's
                          // product is gone.
                          if (picked == 0) Sell(id);
                      }});
    }

    void ConfirmPendingPurchase(const Purchase& purchase) override {
        std::vector<JsonNode> pending = Pending();
        // Receipts are matched by their whole JSON text, so a stored one must give the same text
        // after parsing as it did when reported. A receipt that is no longer in the list changes
        // nothing.
        std::erase_if(pending, [&](const JsonNode& receipt) { return receipt.Text() == purchase.receipt; });
        Keep(std::move(pending));
    }

private:
    void Sell(const std::string& id) {
        // The time keeps the receipts of two installations apart.
        const std::int64_t count = std::int64_t{_preferences.GetInt(kCountKey)} + 1;
        // The sum is made in 64 bits, so adding 1 to the largest int doesn't overflow; only the
        // stored value wraps round to the smallest int.
        _preferences.SetInt(kCountKey, static_cast<int>(count));
        const std::string transaction = fmt::format("{}-{}", Clock::WallMilliseconds(), count);
        const auto receipt = JsonNode::Object({{"store", "sandbox"}, {"product", id}, {"transaction", transaction}});

        std::vector<JsonNode> pending = Pending();
        pending.push_back(receipt);
        // Stored before it is reported, so that a listener confirming at once finds it in the
        // list, and a sale cut short before confirmation isn't lost.
        Keep(std::move(pending));
        Report(receipt);
    }

    void Report(const JsonNode& receipt) const {
        const Product* product = ProductWithId(receipt["product"].String());
        // A receipt for a product that isn't listed goes unreported but remains pending, and can
        // be reported once an Initialize lists the product.
        if (product) _listener.onPurchased({*product, receipt.Text()});
    }

    std::vector<JsonNode> Pending() const {
        const JsonNode receipts = JsonNode::Parse(_preferences.GetString(kPendingKey));
        // Copied out, because the parsed document ends with this function.
        return {receipts.Elements().begin(), receipts.Elements().end()};
    }

    void Keep(std::vector<JsonNode> pending) {
        // Replaces the entire stored list, so callers must pass every receipt that is to remain.
        _preferences.SetString(kPendingKey, JsonNode::Array(std::move(pending)).Text());
    }

    platform::Sandbox& _sandbox;
    platform::Preferences& _preferences;
    platform::PurchaseListener _listener;
    std::vector<Product> _products;
};

}  // namespace

std::unique_ptr<platform::PurchaseService> MakeSimulatedPurchases(platform::Sandbox& sandbox,
                                                                  platform::Preferences& preferences) {
    // The service keeps references to both arguments, which therefore have to outlive it.
    return std::make_unique<SimulatedPurchases>(sandbox, preferences);
}

}  // namespace orvenda
