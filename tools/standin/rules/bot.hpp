#pragma once

#include "standin/rules/round.hpp"

/// The server's own player, for the seat whose turn it is. It looks only at that seat's hand and at what was played.
namespace orvenda::standin {

Call ChooseCall(const Round& round);
Card ChooseCard(const Round& round);

}  // namespace orvenda::standin
