#pragma once

#include <string>

#include "harness/client.hpp"

/// The player's way to the badges and through a claim. A step that does not come off throws.
namespace orvenda::harness {

/// Goes to the badges screen through the settings.
void OpenBadges(Client& client);
/// Waits until the list stands still with a badge's claim button in view, and taps that.
void ClaimBadge(Client& client, const std::string& badgeId);

}  // namespace orvenda::harness
