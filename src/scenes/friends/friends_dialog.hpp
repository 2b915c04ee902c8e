#pragma once

namespace orvenda {

class FriendsPopup;
class Node;

/// The pop-up in which a friends' table is opened or joined. It starts hidden.
FriendsPopup& BuildFriendsPopup(Node& parent);

}  // namespace orvenda
