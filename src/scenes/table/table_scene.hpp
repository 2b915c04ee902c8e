#pragma once

namespace orvenda {

class Canvas;
class Node;

/// The card table with all that is on it, named "Table". Gives its canvas, which starts disabled.
Canvas& BuildTable(Node& parent);

}  // namespace orvenda
