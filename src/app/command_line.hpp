#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window.hpp"

namespace orvenda {

/// What the flags say. A text is empty when its flag is absent.
struct CommandLine {
    std::string server;
    std::string caFile;
    std::string dataFolder;
    std::vector<std::string> configFiles;  ///< A later one overrides an earlier one.
    bool sandbox = false;
    platform::PixelSize windowSize{1280, 720};

    /// The answer to --help or --version, to be printed in place of a run.
    std::optional<std::string> answer;
};

/// Reads the arguments after the program's name. Throws `std::runtime_error`, with one line, for a bad flag.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version);

}  // namespace orvenda
