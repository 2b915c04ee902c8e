/*
 * Declares how scenes get one sprite per card and per contract.
 */
#pragma once

#include "engine/sprite.hpp"
#include "table/card.hpp"
#include "table/contract.hpp"

namespace orvenda {

PerCard<Sprite> CardFaces();
PerContract<Sprite> ContractSymbols();

}  // namespace orvenda
