// The built client in a real window, against the built stand-in over real sockets, played with the mouse.
//
// Nothing here counts on the machine's speed: each step looks at the window until it shows what to click, and clicks
// again if that was lost. The server never takes the player's turn, so only clicks bring the game to its end.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop/landmark.hpp"
#include "engine/camera.hpp"
#include "platform/preferences.hpp"

namespace orvenda {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr platform::PixelSize kWindow{640, 360};
constexpr auto kPatience = 5min;  ///< For one step.
constexpr auto kGlance = 200ms;
/// With this stored the rooms open on "micro", and not on the training room, whose games have no ceremony.
constexpr const char* kSeenTheRooms = "first_scroll";

/// What there is to click on the way through a game.
struct Route {
    Landmark english, guest, cashGames, room, pass, no;
    std::vector<Spot> fan;  ///< At least one spot on each card, however many are held.
};

std::vector<Spot> SpotsAlongTheFan() {
    constexpr int kReach = 550, kStep = 100, kHeight = 60;
    std::vector<Spot> spots;
    for (int x = -kReach; x <= kReach; x += kStep) spots.push_back(SpotOf({x, kHeight - Camera::CanvasSize().y / 2}));
    return spots;
}

/// Goes the same way in simulated time.
Route Rehearse() {
    harness::Client client{{.size = kWindow, .isSeen = true}};
    client.run.services.preferences->SetString(kSeenTheRooms, "init");
    client.server.config.deals.emplace_back();  // The player bids first.
    const auto tap = [&client](const char* path) {
        const Landmark control{client, path};
        client.player.Tap(path);
        driver::Player::Touch(platform::PointerInput::Phase::Move, Camera::CanvasSize() / 2);
        return control;
    };
    const auto endGame = [&client] {
        client.server.ForceGameEnd(client.server.Me());
        return Landmark{client, "Replay/No"};  // The offer of a new game has the same button.
    };
    client.Launch();
    return {tap("English"),       tap("PlayAsGuest"), tap("ToCashGames"), tap("CashGames/Strip/micro"),
            tap("TalkMenu/Pass"), endGame(),          SpotsAlongTheFan()};
}

std::string Built(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

std::string AddressOf(const Process& standin) {
    if (!Eventually([&] { return standin.Output().ends_with('\n'); })) throw std::runtime_error{"No stand-in"};
    const std::string greeting = standin.Output();
    const size_t start = greeting.find("http://");
    if (start == std::string::npos) throw std::runtime_error{greeting};
    return greeting.substr(start, greeting.size() - 1 - start);
}

std::string PreparedDataFolder(const TemporaryFolder& folder) {
    std::ofstream{folder / "preferences.json"} << fmt::format(R"({{"{}": "init"}})", kSeenTheRooms);
    return folder.Path();
}

class Desktop : public Test {
protected:
    /// Repeats `act` until `done`. If that never comes, it keeps the window's picture and throws.
    void Repeat(const std::string& goal, const std::function<bool()>& done, const std::function<void()>& act) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || game.HasEnded()) {
                const std::string picture = Built("desktop-failure.png");
                std::ofstream{picture, std::ios::binary} << platform::EncodePng(screen.Picture());
                throw std::runtime_error{"Waited in vain for " + goal + "; see " + picture + "\n" + game.Output()};
            }
            act();
            std::this_thread::sleep_for(kGlance);
        }
    }

    bool Sees(const Landmark& control) const { return control.IsIn(screen.Picture()); }

    /// Clicks a control once it stands still. One that is still there after a while is clicked again by a later call.
    void ClickIfSeen(const Landmark& control) const {
        if (!Sees(control)) return;
        std::this_thread::sleep_for(kGlance);
        if (!Sees(control)) return;
        screen.Click({control.Middle()});
        for (int glances = 0; glances < 10 && Sees(control); ++glances) std::this_thread::sleep_for(kGlance);
    }

    void ClickThrough(const Landmark& control, const Landmark& next) {
        Repeat(
            next.path, [&] { return Sees(next); }, [&] { ClickIfSeen(control); });
    }

    /// How many frames with that text the client has logged as sent ("▲") or as received ("▼").
    int Frames(std::string_view direction, std::string_view text) const {
        std::istringstream log{game.Output()};
        int count = 0;
        for (std::string line; std::getline(log, line);) {
            count += line.find(direction) != std::string::npos && line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    const Route route = Rehearse();
    const XScreen screen{kWindow};
    const TemporaryFolder home;
    Process standin{
        {Built("orvenda-standin"), "--seed", "1", "--pace", "0.5", "--score-end", "1", "--turn-time", "3600"}};
    Process game{{"env",
                  "-u",
                  "WAYLAND_DISPLAY",
                  "-u",
                  "SDL_VIDEODRIVER",
                  "-u",
                  "DBUS_SESSION_BUS_ADDRESS",
                  "-u",
                  "XDG_RUNTIME_DIR",
                  "ALSOFT_DRIVERS=null",
                  "DISPLAY=" + screen.Display(),
                  Built("orvenda"),
                  "--server",
                  AddressOf(standin),
                  "--sandbox",
                  "--config",
                  ORVENDA_STANDIN_CONFIG,
                  "--data-dir",
                  PreparedDataFolder(home),
                  "--size",
                  fmt::format("{}x{}", kWindow.width, kWindow.height)}};
};

TEST_F(Desktop, AGuestPlaysAGameWithTheMouse) {
    ClickThrough(route.english, route.guest);
    ClickThrough(route.guest, route.cashGames);
    ClickThrough(route.cashGames, route.room);
    Repeat(
        "a table", [&] { return Frames("▼", R"("allowPlay":true)") > 0; }, [&] { ClickIfSeen(route.room); });

    // A card that may not be played ignores its click.
    const auto takeTurn = [&] {
        ClickIfSeen(route.pass);
        if (Frames("▲", R"("bazarInfo")") > 0) screen.Click(route.fan);
    };
    for (int card = 1; card <= 8; ++card) {
        Repeat(
            "card " + std::to_string(card), [&] { return Frames("▲", R"("card":)") >= card; }, takeTurn);
    }
    Repeat(
        "the game's end", [&] { return Frames("▼", R"("gameEnded":true)") > 0; }, takeTurn);

    Repeat(
        "the offer of a replay", [&] { return Sees(route.no); }, [] {});
    ClickThrough(route.no, route.room);
    EXPECT_EQ(Frames("▲", R"("event":24)"), 1) << "The table is left once";

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("[exception]")));
}

}  // namespace
}  // namespace orvenda
