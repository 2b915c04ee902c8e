#pragma once

namespace orvenda {

struct LobbyScene;

/// After the upper bar and the not-enough pop-ups, whose gold counter and packs it uses.
void BuildChipStore(LobbyScene& lobby);
/// After the game pick and the cash games, which make room for it.
void BuildDiscountBanner(LobbyScene& lobby);
void BuildVipPopUps(LobbyScene& lobby);
void BuildRealCardForm(LobbyScene& lobby);
void BuildFreeChips(LobbyScene& lobby);
/// The fast game's pop-up, the no-video pop-up and the videos' manager.
void BuildVideoPopUps(LobbyScene& lobby);

}  // namespace orvenda
