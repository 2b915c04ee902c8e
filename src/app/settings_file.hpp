#pragma once

#include <string>

#include "foundation/build_settings.hpp"

namespace orvenda {

struct CommandLine;

/// The settings in the TOML file at `path`, overridden by the --config files and then by the flags. Throws
/// `std::runtime_error`, with one line, for a file that cannot be read and for an unknown or unsound setting.
BuildSettings LoadBuildSettings(const std::string& path, const CommandLine& flags);

}  // namespace orvenda
