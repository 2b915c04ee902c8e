#pragma once

#include <array>

namespace orvenda {

/// The contracts are numbered up the bidding ladder: the four suits, no trumps, all trumps.
inline constexpr int kContractCount = 6;

template <class T>
using PerContract = std::array<T, kContractCount>;

constexpr bool IsContract(int cardType) {
    return cardType >= 0 && cardType < kContractCount;
}

}  // namespace orvenda
