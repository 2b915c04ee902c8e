#pragma once

#include <string>

namespace orvenda {

/// The assets of the program at `executable`: beside it in a build, under share/ in an installation. Throws
/// `std::runtime_error`, with one line, unless every file of their manifest is there.
std::string FindAssetFolder(const std::string& executable);

/// Where a player's data goes when no flag says otherwise.
std::string DefaultDataFolder();

}  // namespace orvenda
