/*
 * Finds the two folders the program works with: its installed assets, located from the
 * executable's real path, and the player's data, located from the environment.
 */
#include "app/folders.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace orvenda {

namespace fs = std::filesystem;

std::string FindAssetFolder(const std::string& executable) {
    // Resolves symbolic links, so a link to the program still leads to its assets. For
    // /usr/bin/orvenda the candidates are /usr/bin/assets and then /usr/share/orvenda.
    const fs::path home = fs::canonical(executable).parent_path();
    for (const fs::path& folder : {home / "assets", home.parent_path() / "share/orvenda"}) {
        std::ifstream manifest{folder / "manifest.txt"};
        if (!manifest) continue;
        for (std::string name; std::getline(manifest, name);) {
            // A folder with a manifest is final: a file missing from it is an error, not a reason
            // to try the next folder.
            if (!fs::exists(folder / name)) throw std::runtime_error{"missing asset: " + (folder / name).string()};
        }
        return folder;
    }
    throw std::runtime_error{"missing assets: there are none in " + (home / "assets").string() +
                             " or ../share/orvenda"};
}

std::string DefaultDataFolder() {
    // A relative path is passed over, as the data must not depend on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path{data} / "orvenda";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path{home} / ".local/share/orvenda";
    throw std::runtime_error{"no home folder: name a data folder with --data-dir"};
}

}  // namespace orvenda
