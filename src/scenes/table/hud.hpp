#pragma once

#include "table/game_menu_manager.hpp"

/// The panels in the table's corners. Each rests at the anchored position (0, 0) of a holder that is anchored there.
namespace orvenda {

struct ScoresParts {
    GameMenuManager::Scores refs;
    Text* ownRoundScore;
    Text* otherRoundScore;
};

/// The game's score at the top left, the round's at the bottom right.
ScoresParts BuildScores(Node& hud);
GameMenuManager::LastTrick BuildLastTrick(Node& hud);
/// The button goes on the `hud`; the panel waits beyond the right edge of the `screen`.
GameMenuManager::SettingsPanel BuildTableSettings(Node& hud, Node& screen);

struct FriendsTableParts {
    GameMenuManager::FriendsTable refs;
    Text* passwordText;
    Button* copyButton;
};

/// The password goes on the `hud`; the friends' pop-up on the `screen`.
FriendsTableParts BuildFriendsTable(Node& hud, Node& screen);

}  // namespace orvenda
