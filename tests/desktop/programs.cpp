#include "desktop/programs.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/camera.hpp"
#include "platform/preferences.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 5min;  ///< For one step.
constexpr auto kGlance = 200ms;
/// With this stored the rooms open on "micro", and not on the training room, whose games have no ceremony.
constexpr const char* kSeenTheRooms = "first_scroll";

std::string Built(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

std::vector<std::string> ClientCommand(const XScreen& screen, const StandinProgram& server,
                                       const TemporaryFolder& home) {
    // Has to be on disk before the client starts; the unnamed stream closes at the end of this
    // statement. The doubled braces are how fmt writes single ones.
    std::ofstream{home / "preferences.json"} << fmt::format(R"({{"{}": "init"}})", kSeenTheRooms);
    std::vector<std::string> command{"env"};
    for (const char* name : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
        command.insert(command.end(), {"-u", name});
    }
    command.insert(command.end(), {"ALSOFT_DRIVERS=null", "DISPLAY=" + screen.Display(), Built("orvenda")});
    command.insert(command.end(), {"--server", server.Address(), "--sandbox", "--config", ORVENDA_STANDIN_CONFIG});
    command.insert(command.end(), {"--data-dir", home.Path()});
    command.insert(command.end(), {"--size", fmt::format("{}x{}", GameWindow::kSize.width, GameWindow::kSize.height)});
    return command;
}

}  // namespace

StandinProgram::StandinProgram()
    : _process{{Built("orvenda-standin"), "--seed", "1", "--pace", "0.5", "--score-end", "1", "--turn-time", "3600"}} {}

std::string StandinProgram::Address() const {
    // Output arrives in pieces, so a whole line is awaited lest the address be cut short.
    if (!Eventually([this] { return _process.Output().find('\n') != std::string::npos; })) {
        throw std::runtime_error{"No stand-in"};
    }
    const std::string greeting = _process.Output();
    const size_t start = greeting.find("http://");
    if (start == std::string::npos) throw std::runtime_error{greeting};
    // The address runs to the end of its line, so nothing may follow it there.
    return greeting.substr(start, greeting.find('\n', start) - start);
}

GameWindow::GameWindow(const XScreen& screen, const StandinProgram& server, Spot corner)
    : _screen{screen}, _corner{corner}, _process{ClientCommand(screen, server, _home)} {
    // The condition also stores the id, which the move and later key presses need. Without an act
    // Repeat just waits.
    Repeat("a window", [this] { return !(_windowId = _screen.WindowOf(_process)).empty(); });
    _screen.Move(_windowId, corner);
}

// Checks before it acts, so a goal that already holds causes no click. The time limit is for one
// call, and a client that has ended fails at once instead of using it up.
void GameWindow::Repeat(const std::string& goal, const std::function<bool()>& done, const std::function<void()>& act) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline || _process.HasEnded()) {
            const std::string picture = Built("desktop-failure.png");
            std::ofstream{picture, std::ios::binary} << platform::EncodePng(_screen.Picture());
            throw std::runtime_error{"Waited in vain for " + goal + "; see " + picture + "\n" + _process.Output()};
        }
        if (act) act();
        std::this_thread::sleep_for(kGlance);
    }
}

bool GameWindow::Sees(const Landmark& control) const {
    return control.IsIn(_screen.Picture(_corner, kSize));
}

void GameWindow::Click(std::vector<Spot> spots) const {
    // Changes its own copy of the spots from window to screen: in a window whose corner is at 800,
    // 0 the spot 10, 20 becomes 810, 20.
    for (Spot& spot : spots) spot = {_corner.x + spot.x, _corner.y + spot.y};
    _screen.Click(spots);
}

void GameWindow::ClickIfSeen(const Landmark& control) const {
    if (!Sees(control)) return;
    // A second look after a pause keeps it from clicking a control that is just going away.
    std::this_thread::sleep_for(kGlance);
    if (!Sees(control)) return;
    Click({control.Middle()});
    // Gives the click up to ten glances, two seconds, to take effect, so that a caller's next try
    // does not click twice. A control that stays is no error here.
    for (int glances = 0; glances < 10 && Sees(control); ++glances) std::this_thread::sleep_for(kGlance);
}

void GameWindow::ClickThrough(const Landmark& control, const Landmark& next) {
    Repeat(
        next.path, [&] { return Sees(next); }, [&] { ClickIfSeen(control); });
}

void GameWindow::Press(const std::string& key) const {
    _screen.Press(_windowId, key);
}

// Counts the log lines that hold both texts, in whatever order. The whole output is read each
// time, so the result is a total since the start and not what is new.
int GameWindow::Frames(std::string_view direction, std::string_view text) const {
    std::istringstream log{_process.Output()};
    int count = 0;
    for (std::string line; std::getline(log, line);) {
        count += line.find(direction) != std::string::npos && line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void GameWindow::ExpectCleanExit() {
    _process.Signal(SIGTERM);
    EXPECT_EQ(_process.Wait(), 0) << _process.Output();
    // An exception may be logged without spoiling the exit code, so the output is searched as
    // well.
    EXPECT_THAT(_process.Output(), testing::Not(testing::HasSubstr("[exception]")));
}

Rehearsal::Rehearsal() : Client{{.size = GameWindow::kSize, .isSeen = true}} {
    // The same mark that ClientCommand writes for the other clients, set before the launch so that
    // the rehearsal sees the same rooms.
    run.services.preferences->SetString(kSeenTheRooms, "init");
    server.config.deals.emplace_back();  // The player bids first.
    Launch();
}

Landmark Rehearsal::Tap(const char* path) {
    // Learnt before the tap, which may take the control off the screen.
    Landmark control{*this, path};
    player.Tap(path);
    // Moves the pointer elsewhere, so that it does not rest on a control while the next one is
    // learnt.
    driver::Player::Touch(platform::PointerInput::Phase::Move, Camera::CanvasSize() / 2);
    return control;
}

std::vector<Spot> Rehearsal::SpotsAlongTheFan() {
    constexpr int kReach = 550, kStep = 100, kHeight = 60;
    std::vector<Spot> spots;
    // Gives twelve spots in a level row, x from -550 to 550. On a canvas 1080 high their y is 60 -
    // 540 = -480.
    for (int x = -kReach; x <= kReach; x += kStep) spots.push_back(SpotOf({x, kHeight - Camera::CanvasSize().y / 2}));
    return spots;
}

}  // namespace orvenda
