#pragma once

namespace orvenda {

class Node;

/// The dialog of the simulated sign-ins, purchases and videos. Its buttons are "Outcome0" to "Outcome3".
void BuildSandboxDialog(Node& parent);

}  // namespace orvenda
