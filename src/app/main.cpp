/*
 * Starts the program, runs the game and turns a failure into one line on stderr and a failing exit
 * status. `main` reads the flags and either prints their answer or calls `Run`, which finds the
 * assets, loads the settings, opens the services and drives the engine until it quits. Each step
 * needs the results of those before it.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/command_line.hpp"
#include "app/desktop_services.hpp"
#include "app/folders.hpp"
#include "app/game.hpp"
#include "app/settings_file.hpp"
#include "engine/engine.hpp"
#include "platform/log.hpp"

namespace orvenda {
namespace {

std::int64_t WallMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Run(const CommandLine& flags) {
    QuitOnSignals();
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error to handle, not the end of the process.

    const std::string assetFolder = FindAssetFolder("/proc/self/exe");
    // A reference, so the loaded settings replace the ones that `CurrentBuild` gives to other
    // code.
    BuildSettings& settings = CurrentBuild();
    settings = LoadBuildSettings(assetFolder + "/orvenda.toml", flags);
    // Set after loading, because the assignment above replaces the whole object.
    settings.version = ORVENDA_VERSION;

    // Declared before the engine, which is given the services, so that they are destroyed after
    // it.
    platform::Services services = OpenDesktopServices(settings, flags, assetFolder);
    Engine engine{services,
                  {.assetFolder = assetFolder,
                   .isDevelopmentBuild = ORVENDA_DEVELOPMENT,
                   .randomSeed = std::random_device{}(),
                   .wallClock = WallMilliseconds}};
    StartGame(engine);
    RunFrames(engine);
}

}  // namespace
}  // namespace orvenda

// The handler covers the whole body, so exceptions from parsing the flags and from `Run` both end
// there.
int main(int argc, char** argv) try {
    orvenda::log::FlushOnCrash();
    const orvenda::CommandLine flags = orvenda::ParseCommandLine({argv + 1, argv + argc}, ORVENDA_VERSION);
    // Help and version are answered before assets, settings or a display are needed.
    if (flags.answer) {
        std::fputs(flags.answer->c_str(), stdout);
    } else {
        orvenda::Run(flags);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    orvenda::log::Flush();  // What led to the failure comes before it.
    std::fprintf(stderr, "orvenda: %s\n", failure.what());
    return EXIT_FAILURE;
}
