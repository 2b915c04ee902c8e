#pragma once

namespace orvenda {

class Node;
class TournamentAbout;
class TournamentGameList;
class TournamentGamePick;
class TournamentHistory;
class TournamentJoin;
struct LobbyScene;

/// Builds the tournaments' menu element, their five screens and their manager.
void BuildTournaments(LobbyScene& lobby);

// Its pieces. Each screen starts hidden.
void BuildTournamentPage(LobbyScene& lobby);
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
