/*
 * Keeps the debts behind the chip counters, in a map by grant id, and moves them into `Account`'s
 * figures. `Owe` enters a debt, and `CountUp` pays it off through `PayDownTo`, or `Withdraw`
 * strikes it out unpaid. `SetTotal` fits figure and debts to a new total, even in the middle of a
 * count-up.
 */
#include "store/chip_ledger.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/run_state.hpp"
#include "foundation/account.hpp"

namespace orvenda {
namespace {

struct Debt {
    ChipType type;
    int amount;
};

struct Ledger : Tracked {
    std::map<int, Debt> debts;
    int lastId = 0;
};

template <class Figure>
Figure& Choose(ChipType type, Figure& red, Figure& green, Figure& yellow) {
    switch (type) {
        case ChipType::Red: return red;
        case ChipType::Green: return green;
        case ChipType::Yellow: return yellow;
    }
    throw std::logic_error{"Invalid chip type provided"};
}

std::int64_t Owed(ChipType type) {
    std::int64_t sum = 0;
    for (const auto& [id, debt] : PerRun<Ledger>().debts) {
        if (debt.type == type) sum += debt.amount;
    }
    return sum;
}

/// Pays so much of a debt that no more than `rest` is left of it.
void PayDownTo(int id, std::int64_t rest) {
    auto& debts = PerRun<Ledger>().debts;
    const auto found = debts.find(id);
    if (found == debts.end()) return;
    const Debt debt = found->second;
    // `SetTotal` may have cut the debt since the tween began. If 500 became 300, a rest of 400
    // pays nothing, and a rest of 250 then pays 50.
    if (std::abs(rest) >= std::abs(std::int64_t{debt.amount}) && rest != 0) return;

    found->second.amount = static_cast<int>(rest);
    if (rest == 0) debts.erase(found);
    // The debt is lowered first, so whoever hears `onCounted` finds the same `Total` as before the
    // payment.
    chips::Add(debt.type, static_cast<int>(debt.amount - rest));
}

}  // namespace

std::optional<ChipType> ChipTypeNamed(std::string_view name) {
    if (name == "red") return ChipType::Red;
    if (name == "green") return ChipType::Green;
    if (name == "yellow") return ChipType::Yellow;
    return std::nullopt;
}

int& ChipAmounts::operator[](ChipType type) {
    return Choose(type, red, green, yellow);
}

int ChipAmounts::operator[](ChipType type) const {
    return Choose(type, red, green, yellow);
}

namespace chips {

int& Figure(ChipType type) {
    return Choose(type, Account::red, Account::green, Account::yellow);
}

int Total(ChipType type) {
    return Saturate(Figure(type) + Owed(type));
}

// With debts of 500 and 400, a total of 700 means that 200 were spent: the older debt falls to
// 300, and the figure becomes 0.
void SetTotal(ChipType type, int total) {
    // Chips that were spent before they were shown are owed no longer: a counter must not go below zero for them.
    std::int64_t spent = Owed(type) - std::max(total, 0);
    for (auto& [id, debt] : PerRun<Ledger>().debts) {
        if (debt.type != type || debt.amount <= 0 || spent <= 0) continue;
        const int forgiven = static_cast<int>(std::min<std::int64_t>(debt.amount, spent));
        debt.amount -= forgiven;
        spent -= forgiven;
    }
    Figure(type) = Saturate(total - Owed(type));
}

Grant Owe(ChipType type, int amount) {
    // Ids start at 1, so the empty grant's 0 matches no debt, and withdrawing it or counting it up
    // does nothing.
    if (amount == 0) return {};
    auto& ledger = PerRun<Ledger>();
    ledger.debts.emplace(++ledger.lastId, Debt{type, amount});
    return {ledger.lastId};
}

int Withdraw(Grant grant) {
    const auto debt = PerRun<Ledger>().debts.extract(grant.id);
    return debt ? debt.mapped().amount : 0;
}

Tween CountUp(Grant grant, float time) {
    auto& ledger = PerRun<Ledger>();
    const auto found = ledger.debts.find(grant.id);
    const double amount = found == ledger.debts.end() ? 0 : found->second.amount;
    // The share is of the amount at the start: at 0.4, a grant of 500 is paid down to 200. The
    // last step, at 0, removes the debt.
    return tween::Value(ledger, 1, 0, time,
                        [grant, amount](float share) { PayDownTo(grant.id, std::llround(amount * share)); });
}

void Add(ChipType type, int amount) {
    // Added in 64 bits, since the sum of two ints could overflow before it is clamped.
    Figure(type) = Saturate(std::int64_t{Figure(type)} + amount);
    onCounted.Emit(type);
}

int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace chips
}  // namespace orvenda
