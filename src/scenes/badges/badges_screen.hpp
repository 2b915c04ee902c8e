#pragma once

namespace orvenda {

struct LobbyScene;

/// The lobby's screen of badges.
void BuildBadgesScreen(LobbyScene& lobby);

}  // namespace orvenda
