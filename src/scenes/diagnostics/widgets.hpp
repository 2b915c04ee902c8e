#pragma once

/// The widgets of the diagnostics overlay. Each is built on the node that it is given, in a place of its own.
namespace orvenda {

class Node;

void BuildConsoleWidget(Node& widget);
void BuildFpsWidget(Node& widget);
void BuildHeapWidget(Node& widget);
void BuildMemoryWidget(Node& widget);
void BuildScreenInfoWidget(Node& widget);
void BuildPingWidget(Node& widget);

}  // namespace orvenda
