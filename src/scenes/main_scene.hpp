#pragma once

namespace orvenda {

class Node;

/// Builds the scene in which the rest of the run happens: the lobby, the table and the server connection.
void BuildMainScene(Node& root);

}  // namespace orvenda
