/*
 * Builds price labels by putting a currency's sign, where one is known, before the price, and
 * fills rows of texts with them.
 */
#include "store/price_label.hpp"

#include <algorithm>

#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

std::string_view DisplayForm(std::string_view isoCurrencyCode) {
    if (isoCurrencyCode == "USD") return "$";
    if (isoCurrencyCode == "RUB") return "₽";
    if (isoCurrencyCode == "AMD") return "դր.";
    if (isoCurrencyCode == "BGN") return "лв.";
    // Other codes are returned unchanged, as a view of the caller's characters.
    return isoCurrencyCode;
}

}  // namespace

std::string PriceLabel(std::string_view isoCurrencyCode, std::string_view price) {
    if (price.empty()) return "";
    return std::string{DisplayForm(isoCurrencyCode)}.append(price);
}

void WritePrices(std::span<const Ref<Text>> texts, std::string_view isoCurrencyCode,
                 std::span<const std::string> prices) {
    // The shorter list sets the end: with three texts and two prices, the third text keeps its
    // content.
    for (std::size_t i = 0; i < std::min(texts.size(), prices.size()); ++i) {
        texts[i]->SetText(PriceLabel(isoCurrencyCode, prices[i]));
    }
}

}  // namespace orvenda
