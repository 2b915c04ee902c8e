#pragma once

#include "table/game_menu_manager.hpp"
#include "table/user.hpp"

/// What players at a table send each other: emojis, phrases and gifts.
namespace orvenda {

/// The sheets "EmojiSheet", "PhraseSheet" and "GiftSheet" under the bottom edge of `screen`.
GameMenuManager::Social BuildSheets(Node& screen);
/// "ChatPanel", with its tabs on the right edge of `game`.
void BuildChatPanel(Node& game);

/// A seat's "Emoji", "ChatCloud" and "Present". The emoji lies over what `occupant` has so far, and under the rest.
User::Social BuildSeatSocial(Node& occupant, User::Location location, GiftPanel& giftPanel);

}  // namespace orvenda
