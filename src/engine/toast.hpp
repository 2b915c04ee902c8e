#pragma once

namespace orvenda {

/// Has the device's toasts drawn in the window for the rest of the run, above everything else and never in the
/// pointer's way. The text is that of the node "Toast/Label" among the survivors; a new toast replaces the one shown.
void ShowToastsInWindow();

}  // namespace orvenda
