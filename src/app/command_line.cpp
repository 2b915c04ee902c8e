/*
 * Turns the program's arguments into a `CommandLine`, with the CLI library doing the splitting and
 * the help. The flags write straight into the fields of one `flags` object; `--size` alone goes
 * through `ParseSize`. A request for help or the version leaves the parser as an exception and
 * comes back as `answer`, while a mistake leaves as a `std::runtime_error`.
 */
#include "app/command_line.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

namespace orvenda {
namespace {

constexpr int kMinWindowSide = 240;
constexpr int kMaxWindowSide = 8192;

// The number must fill the whole text: `from_chars` stops at the first character it cannot use, so
// "720p" fails on `end`, and a number too big for an int fails on `error`.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool isNumber = error == std::errc{} && end == text.data() + text.size();
    return isNumber && side >= kMinWindowSide && side <= kMaxWindowSide ? std::optional{side} : std::nullopt;
}

platform::PixelSize ParseSize(std::string_view text) {
    // Splits at the first x. "800x600x2" gives the sides "800" and "600x2", and the second is
    // refused.
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    // This is no `CLI::ParseError`, so it passes the handlers in `ParseCommandLine` and keeps its
    // own wording.
    throw std::runtime_error{
        fmt::format("--size: expected WxH with sides from {} to {}, not \"{}\"", kMinWindowSide, kMaxWindowSide, text)};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
    CommandLine flags;
    CLI::App app{"Orvenda, the partnership card game.", "orvenda"};
    // Options copy these defaults when they are added, so this must come first. With it, a
    // repeated flag takes its last value instead of being an error.
    app.option_defaults()->take_last();
    app.add_option("--server", flags.server, "The game server: https, or http on loopback")->option_text("URL");
    app.add_option("--ca-file", flags.caFile, "Also trust the root certificates in this PEM file")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option("--data-dir", flags.dataFolder, "Keep the player's data here (default: ~/.local/share/orvenda)")
        ->option_text("DIR");
    // Each `--config` takes one file, so it cannot swallow the argument after it, and `take_all`
    // undoes the default above to keep every file in order.
    app.add_option("--config", flags.configFiles, "Override build settings from this TOML file; may be repeated")
        ->allow_extra_args(false)
        ->take_all()
        ->option_text("FILE");
    app.add_flag("--sandbox", flags.sandbox, "Simulate sign-in providers, purchases and videos");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { flags.windowSize = ParseSize(size); },
           "The window's size (default: 1280x720)")
        ->option_text("WxH");
    app.set_version_flag("--version", "Orvenda " + version, "Print the version and exit");

    try {
        // The library's `parse` takes a vector with the arguments in reverse order.
        app.parse(std::vector<std::string>{arguments.rbegin(), arguments.rend()});
    } catch (const CLI::CallForHelp&) {
        flags.answer = app.help();
    } catch (const CLI::CallForVersion&) {
        flags.answer = app.version() + '\n';
    } catch (const CLI::ParseError& mistake) {
        // The help and version exceptions derive from `ParseError`, so their handlers must stand
        // before this one.
        throw std::runtime_error{fmt::format("{} (see --help)", mistake.what())};
    }
    return flags;
}

}  // namespace orvenda
