#pragma once

namespace orvenda {

class Node;

/// Builds what every scene relies on: the settings, the account, the sound, the music and the input switch.
void BuildLastingObjects(Node& parent);

}  // namespace orvenda
