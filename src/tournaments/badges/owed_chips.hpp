#pragma once

#include "store/chip_ledger.hpp"

namespace orvenda {

class Component;

/// A reward that the server has granted and the counters don't show yet. However many copies are paid, and however
/// often, the chips reach `Account` once. The default is no chips.
class OwedChips {
public:
    OwedChips() = default;
    explicit OwedChips(const ChipAmounts& amounts);

    /// Raises `Account` and the counters now.
    void Pay() const;
    /// Raises `Account` now, and has `host`, if it is active, run the counters up to it over `time`.
    void PayAndCountUp(Component& host, float time) const;

private:
    std::array<chips::Grant, kChipTypes.size()> _grants;
};

}  // namespace orvenda
