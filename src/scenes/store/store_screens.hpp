#pragma once

#include "engine/ref.hpp"

namespace orvenda {

class Localization_FastGamePopupLobby;
class Node;
class OfferWithRealCardAnimation;
class RealCardGiftSubmitForm;
struct CashGamesParts;
struct GamePickParts;
struct LobbyScene;

struct ChipStoreParts {
    Ref<Node> root;
    // The two tiles that may come with real cards.
    Ref<OfferWithRealCardAnimation> chipsCardOffer;
    Ref<OfferWithRealCardAnimation> vipCardOffer;
};
/// After the upper bar and the not-enough pop-ups, whose gold counter and packs it uses.
ChipStoreParts BuildChipStore(LobbyScene& lobby);
/// Over the game pick and the cash games, which make room for it.
void BuildDiscountBanner(LobbyScene& lobby, const GamePickParts& gamePick, const CashGamesParts& cashGames);

/// The VIP's pop-ups, each shown by activating it.
struct VipPopUpParts {
    Ref<Node> editName, buy, info, required, expired;
};
VipPopUpParts BuildVipPopUps(LobbyScene& lobby);
RealCardGiftSubmitForm& BuildRealCardForm(LobbyScene& lobby);
Node& BuildFreeChips(LobbyScene& lobby);
/// The fast game's pop-up, the no-video pop-up and the videos' manager. Gives the fast game's texts.
Localization_FastGamePopupLobby& BuildVideoPopUps(LobbyScene& lobby);

}  // namespace orvenda
