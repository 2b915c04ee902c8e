#pragma once

namespace orvenda {

class HUDDelegate;
class Node;

/// Builds the diagnostics overlay, whose invisible button is the bottom right corner of the canvas.
HUDDelegate& BuildDiagnosticsOverlay(Node& parent);

/// Builds the message list of development mode, in the top left corner.
void BuildDebugConsole(Node& parent);

}  // namespace orvenda
