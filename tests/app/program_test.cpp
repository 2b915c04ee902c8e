/*
 * Starts the built client as a separate process and checks what can be seen from outside: exit
 * codes, output, the answer to signals and to a click, and a start from an installed copy. Start
 * builds the command line, so a test names only the variables and flags that matter to it. How far
 * a running client has come is read from the preferences file that it writes in the temporary
 * folder.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/files.hpp"
#include "support/process.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda {
namespace {

using namespace testing;
using Words = std::vector<std::string>;

/// The built client as a process of its own, away from this machine's display, sound and keyring.
class Program : public Test {
protected:
    // Runs the program through env, whose words have a fixed order: first its options, then the
    // assignments, then the program. Whatever follows the program's name is a flag of the client
    // and no longer concerns env. The working folder is the root, so a client that looks for its
    // files relative to where the tests were run fails.
    Process Start(const Words& environment, const Words& flags = {}, const std::string& program = Built("orvenda")) {
        Words command{"env",
                      "-C",
                      "/",
                      "-u",
                      "DISPLAY",
                      "-u",
                      "WAYLAND_DISPLAY",
                      "-u",
                      "SDL_VIDEODRIVER",
                      "-u",
                      "DBUS_SESSION_BUS_ADDRESS",
                      "-u",
                      "XDG_RUNTIME_DIR",
                      "ALSOFT_DRIVERS=null",
                      "XDG_DATA_HOME=" + _folder.Path()};
        // Comes after the defaults because the last assignment of a name wins: ALSOFT_DRIVERS=none
        // from a test replaces the null above.
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(program);
        command.insert(command.end(), flags.begin(), flags.end());
        return Process{command};
    }

    // Finds a program beside the test's own executable, whatever the working folder is.
    static std::string Built(const std::string& name) {
        return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
    }

    /// The first scene stores the first preferences.
    bool ReachesTheFirstScene() {
        // XDG_DATA_HOME is the temporary folder, so without --data-dir the client keeps its data
        // in orvenda beneath it.
        return Eventually([&] { return std::filesystem::exists(_folder / "orvenda/preferences.json"); });
    }

    const Words _offscreen{"SDL_VIDEODRIVER=offscreen"};
    TemporaryFolder _folder;
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    const std::string odd = _folder / "odd";
    std::filesystem::create_directories(odd + "/device_id");  // In the way of the file that keeps the device's id.
    const std::string binary = _folder / "binary";
    std::filesystem::create_directories(binary);
    std::ofstream{binary + "/device_id"} << "\x7f\x01id\n";
    // The reason is a piece of the line that the client must print. Nothing can be created under
    // /dev/null, as it is no folder. The last two cases go without the offscreen driver, once with
    // no display named and once with one that should not exist.
    const struct {
        Words environment, flags;
        std::string reason;
    } cases[]{
        {_offscreen, {"--fast"}, "--fast"},
        {_offscreen, {"--config", "/no/settings.toml"}, "/no/settings.toml"},
        {_offscreen, {"--data-dir", "/dev/null/data"}, "data folder"},
        {_offscreen, {"--data-dir", odd}, "device_id"},
        {_offscreen, {"--data-dir", binary}, "device_id in the data folder holds no device id"},
        {{}, {}, "no display"},
        {{"DISPLAY=:4321"}, {}, "no display"},
    };
    for (const auto& bad : cases) {
        Process client = Start(bad.environment, bad.flags);
        EXPECT_EQ(client.Wait(), 1) << bad.reason;
        // The pattern has to match the whole output, so a second line or a log line before the
        // message fails too.
        EXPECT_THAT(client.Output(), AllOf(MatchesRegex("orvenda: [^\n]+\n"), HasSubstr(bad.reason)));
    }
    // Refusing the file must not change it, nor put a new id in its place.
    EXPECT_EQ(platform::ReadFile(binary + "/device_id"), "\x7f\x01id\n");
}

TEST_F(Program, WritesWhyItCannotStartAfterTheLinesLoggedBefore) {
    const std::string data = _folder / "data";
    std::filesystem::create_directories(data);
    std::ofstream{data + "/device_id"} << "\x01\n";
    // With no sound driver at all the client logs a line about it before it comes to the bad
    // device id.
    Process client = Start({"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"}, {"--data-dir", data});
    EXPECT_EQ(client.Wait(), 1);
    EXPECT_THAT(client.Output(), MatchesRegex("\\[info\\] No sound device[^\n]*\norvenda: device_id[^\n]*\n"));
}

TEST_F(Program, AnswersHelpWithoutADisplay) {
    // There is neither a display nor the offscreen driver, so help must be answered before a
    // window is needed.
    Process client = Start({}, {"--help"});
    EXPECT_EQ(client.Wait(), 0);
    EXPECT_THAT(client.Output(), HasSubstr("--server URL"));
}

TEST_F(Program, QuitsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Preferences left by the first round would satisfy the wait below at once, and the second
        // signal could come before the client is up.
        std::filesystem::remove_all(_folder / "orvenda");
        Process client = Start(_offscreen, {"--size", "320x240"});
        ASSERT_TRUE(ReachesTheFirstScene()) << client.Output();
        client.Signal(signal);
        EXPECT_EQ(client.Wait(), 0) << client.Output();
    }
}

TEST_F(Program, TakesAClickInAResizedWindow) {
    // Xvfb picks a free display number itself and writes it to descriptor 1, its standard output,
    // where the loop below reads it.
    Process screen{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-noreset", "-nolisten", "tcp"}};
    std::string display;
    ASSERT_TRUE(Eventually([&] {
        std::istringstream lines{screen.Output()};
        // A line counts only once its newline is there. If just the 1 of 12 has arrived, getline
        // stops at the end of the text and sets eof, and the next try reads it again.
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (Value(line, MatchesRegex("[0-9]+"))) display = "DISPLAY=:" + line;
        }
        return !display.empty();
    })) << screen.Output();

    Process client = Start({display}, {"--size", "320x240"});
    ASSERT_TRUE(ReachesTheFirstScene()) << client.Output();
    const auto act = [&](const std::string& steps) {
        // The steps are chained to the search, so they act on the window it found, which xdotool
        // calls %1.
        Process{{"env", display, "sh", "-c", "xdotool search --name Orvenda " + steps}}.Wait();
    };
    act("windowmove 0 0 windowsize 640 360");
    // Clicks again on each try, since a click may come too early to count. The point 410, 260 lies
    // outside the first 320x240, so only a window that has really grown can be hit there.
    EXPECT_TRUE(Eventually([&] {
        act("mousemove --window %1 410 260 click 1");  // The right-hand flag, once the splash is over.
        return Value(platform::ReadFile(_folder / "orvenda/preferences.json"), Optional(HasSubstr("English")));
    })) << client.Output();

    client.Signal(SIGTERM);
    EXPECT_EQ(client.Wait(), 0) << client.Output();
}

TEST_F(Program, RunsWhereItIsInstalled) {
    // The install command wants the build folder, which is the one that holds this test program.
    ASSERT_EQ(Process({"cmake", "--install", Built(""), "--prefix", _folder / "prefix"}).Wait(), 0);
    const std::string installed = _folder / "prefix/bin/orvenda";
    Process client = Start(_offscreen, {"--size", "320x240"}, installed);
    EXPECT_TRUE(ReachesTheFirstScene()) << client.Output();

    // The copy has just proved complete, so the missing font alone explains why the next start
    // fails.
    std::filesystem::remove(_folder / "prefix/share/orvenda/fonts/body.ttf");
    Process incomplete = Start(_offscreen, {}, installed);
    EXPECT_EQ(incomplete.Wait(), 1);
    EXPECT_THAT(incomplete.Output(), MatchesRegex("orvenda: missing asset: .*/fonts/body.ttf\n"));
}

}  // namespace
}  // namespace orvenda
