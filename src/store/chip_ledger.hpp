#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/signal.hpp"
#include "engine/tween.hpp"

namespace orvenda {

/// Yellow is gold.
enum class ChipType : std::int32_t { Red, Yellow, Green };

/// The order in which rewards of several colours are shown.
inline constexpr std::array kChipTypes{ChipType::Red, ChipType::Green, ChipType::Yellow};

/// By the server's names: "red", "green" and "yellow".
std::optional<ChipType> ChipTypeNamed(std::string_view name);

/// A reward in all three colours.
struct ChipAmounts {
    int red = 0;
    int green = 0;
    int yellow = 0;

    int& operator[](ChipType type);
    int operator[](ChipType type) const;
    bool operator==(const ChipAmounts&) const = default;
};

/// Keeps `Account`'s chip figures true while they are animated.
///
/// The server grants chips at once, but a counter shows them later: when a chest is opened, or step by step. Until then
/// they are *owed*. A figure and what is owed to it always add up to the server's total, however many count-ups overlap
/// and whenever a new total arrives.
///
///     const chips::Grant prize = chips::Owe(ChipType::Red, 500);  // When the server says so.
///     chips::CountUp(prize, kCountTime);                          // When the chest opens.
namespace chips {

/// Chips that are owed. The default is none.
struct Grant {
    int id = 0;
};

/// Raised when a counter should show its figure anew.
inline Signal<ChipType> onCounted;

/// `Account::red`, `yellow` or `green`. Throws for any other type.
int& Figure(ChipType type);
/// The figure and all that is owed to it.
int Total(ChipType type);
/// Takes a total from the server, which includes whatever is still owed. The counter is not rewritten.
void SetTotal(ChipType type, int total);

[[nodiscard]] Grant Owe(ChipType type, int amount);
/// Owes a grant no longer, and gives what was left of it.
int Withdraw(Grant grant);
/// Moves a grant into its figure and onto its counter, step by step. The tween may be given a delay and a completion.
Tween CountUp(Grant grant, float time);
/// Changes a figure and its counter at once; a negative amount takes chips away.
void Add(ChipType type, int amount);

/// `value` held to what a figure can store.
int Saturate(std::int64_t value);

}  // namespace chips
}  // namespace orvenda
