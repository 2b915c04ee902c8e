#pragma once

#include "engine/ref.hpp"

namespace orvenda {

class Button;
class Node;
class TournamentAbout;
class TournamentGameList;
class TournamentGamePick;
class TournamentHistory;
class TournamentJoin;
struct LobbyScene;

/// The menu element, which shows the carousel or, below its level, the notice that unlocks it.
struct TournamentPageParts {
    Ref<Node> root;
    Ref<Node> carousel;
    Ref<Node> unlock;
    Ref<Button> history;
};

/// Builds the tournaments' menu element, their five screens and their manager.
TournamentPageParts BuildTournaments(LobbyScene& lobby);

// Its pieces. Each screen starts hidden.
TournamentPageParts BuildTournamentPage(LobbyScene& lobby);
TournamentJoin& BuildTournamentJoin(Node& parent);
TournamentAbout& BuildTournamentAbout(Node& parent);
TournamentGameList& BuildTournamentGameList(Node& parent);
TournamentGamePick& BuildTournamentGamePick(Node& parent);
TournamentHistory& BuildTournamentHistory(Node& parent);

// What fills the game list's three tabs, and the history's panel.
void BuildGameSlots(Node& page);
void BuildLeaderboard(Node& page);
void BuildRewardTable(Node& page);
void BuildHistoryList(Node& page);

}  // namespace orvenda
