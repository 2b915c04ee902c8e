#pragma once

namespace orvenda {

class FastGameEnd;
class Node;
class SureLeave;
class WaitingForPlayers;

/// The small screens on the way to a game and from it. Each starts hidden.

WaitingForPlayers& BuildWaitingPanel(Node& parent);
SureLeave& BuildLeaveConfirmation(Node& parent);
FastGameEnd& BuildFastGameEnd(Node& parent);

}  // namespace orvenda
