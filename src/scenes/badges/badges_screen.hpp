#pragma once

namespace orvenda {

class Node;
struct LobbyScene;

/// The lobby's screen of badges.
Node& BuildBadgesScreen(LobbyScene& lobby);

}  // namespace orvenda
