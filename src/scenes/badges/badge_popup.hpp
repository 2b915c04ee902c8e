#pragma once

namespace orvenda {

class Node;

/// The layer in which new badges are announced.
void BuildBadgePopups(Node& overlays);

}  // namespace orvenda
