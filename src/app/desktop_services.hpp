#pragma once

#include <string>

#include "platform/services.hpp"

namespace orvenda {

struct BuildSettings;
struct CommandLine;

/// The real services of a desktop. Throws `std::runtime_error`, with one line, without a display or a data folder.
platform::Services OpenDesktopServices(const BuildSettings& settings, const CommandLine& flags,
                                       const std::string& assetFolder);

}  // namespace orvenda
