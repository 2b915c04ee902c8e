/*
 * Turns chip amounts into one ledger grant per chip type, then settles the grants at once or with
 * the counters running up.
 */
#include "tournaments/badges/owed_chips.hpp"

#include "store/menu_add_resources_manager.hpp"

namespace orvenda {

OwedChips::OwedChips(const ChipAmounts& amounts) {
    for (size_t i = 0; i < kChipTypes.size(); ++i) _grants[i] = chips::Owe(kChipTypes[i], amounts[kChipTypes[i]]);
}

void OwedChips::Pay() const {
    for (const chips::Grant grant : _grants) chips::CountUp(grant, 0).Complete();
}

void OwedChips::PayAndCountUp(Component& host, float time) const {
    ChipAmounts before;
    // Read before `Pay` raises the figures; a type whose figure stays the same, as on a repeated
    // payment, starts no routine.
    for (const ChipType type : kChipTypes) before[type] = chips::Figure(type);
    Pay();
    for (const ChipType type : kChipTypes) {
        const int after = chips::Figure(type);
        if (after == before[type]) continue;
        host.StartRoutine(MenuAddResourcesManager::Instance()->CountUpChips(before[type], after, time, type));
    }
}

}  // namespace orvenda
