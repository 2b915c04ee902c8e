#pragma once

namespace orvenda {

class MenuAddResourcesPopup;
class Node;

/// One pop-up with a chest of chips.
MenuAddResourcesPopup& BuildRewardPopup(Node& parent);

}  // namespace orvenda
