#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/ref.hpp"

namespace orvenda {

class Text;

/// The currency's sign, or else its ISO code, and then the price: "$1.99", "EUR5.49". Nothing without a price.
std::string PriceLabel(std::string_view isoCurrencyCode, std::string_view price);

/// Writes each price's label into the text of the same index, where there is one.
void WritePrices(std::span<const Ref<Text>> texts, std::string_view isoCurrencyCode,
                 std::span<const std::string> prices);

}  // namespace orvenda
