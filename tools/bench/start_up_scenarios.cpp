// The client beside a bare window with the same renderer. Each sample is a new process with the real services.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <fmt/ranges.h>

#include "app/command_line.hpp"
#include "app/desktop_services.hpp"
#include "app/folders.hpp"
#include "app/game.hpp"
#include "bench/frame_meter.hpp"
#include "engine/assets.hpp"
#include "engine/scenes.hpp"
#include "foundation/build_settings.hpp"
#include "harness/lobby_steps.hpp"
#include "harness/table_steps.hpp"
#include "platform/audio.hpp"
#include "platform/memory.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda::bench {
namespace {

using std::chrono::steady_clock;

constexpr platform::PixelSize kSize{1280, 720};
constexpr std::chrono::milliseconds kFrameTime{16};
constexpr int kFramesBetweenPictures = 30;
/// A frame longer than this shows as a hitch: the picture stands still for two refreshes at 60 Hz.
constexpr double kStallLimit = 1.0 / 30;

double SecondsSince(steady_clock::time_point start) {
    return std::chrono::duration<double>{steady_clock::now() - start}.count();
}

double ResidentMegabytes() {
    return static_cast<double>(platform::ResidentBytes()) / 1e6;
}

template <class Figures>
Figures InNewProcess(Figures (*measure)()) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error{"no pipe"};
    Figures value{};
    if (fork() == 0) {
        // Without a display the window is drawn off screen; a sound device is not asked for.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        log::EchoToStderr(false);
        value = measure();
        _exit(write(ends[1], &value, sizeof value) > 0 ? 0 : 1);
    }
    close(ends[1]);
    const bool hasAnswered = read(ends[0], &value, sizeof value) > 0;
    close(ends[0]);
    wait(nullptr);
    if (!hasAnswered) throw std::runtime_error{"a sample's process failed"};
    return value;
}

using Samples = std::array<double, 9>;

double Median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// A window that has shown one triangle, for which the renderer has set up all it needs.
std::unique_ptr<platform::Window> ShowBareWindow(bool offscreen) {
    auto window = platform::OpenWindow({.size = kSize, .offscreen = offscreen});
    const auto white = window->CreateTexture({1, 1, {255, 255, 255, 255}});
    const std::array<platform::Vertex, 3> corners{{{0, 0, 9, 9, 9, 255}, {99, 0, 9, 9, 9, 255}, {0, 99, 9, 9, 9, 255}}};
    window->Clear();
    window->Draw(*white, platform::Blend::Normal, corners, std::array{0, 1, 2});
    window->Present();
    return window;
}

/// The program as `main` sets it up, after its first frame.
struct RealClient {
    RealClient() {
        StartGame(engine);
        Frame();
    }
    void Frame() {
        engine.Update(std::chrono::duration<float>{kFrameTime}.count());
        engine.Render();
    }

    TemporaryFolder data;
    std::string assets = FindAssetFolder("/proc/self/exe");
    platform::Services services =
        OpenDesktopServices(CurrentBuild(), {.dataFolder = data.Path(), .windowSize = kSize}, assets);
    Engine engine{services, {.assetFolder = assets}};
};

double BareFirstFrame() {
    const auto start = steady_clock::now();
    const auto window = ShowBareWindow(false);
    return SecondsSince(start);
}

double ClientFirstFrame() {
    const auto start = steady_clock::now();
    const RealClient client;
    return SecondsSince(start);
}

/// From the wish for the loading scene to the first picture of the main one.
double MainLoad() {
    RealClient client;
    const auto start = steady_clock::now();
    Scenes::Current().Load(scene::kLoading);
    for (auto due = start; !Scenes::Current().IsLoaded(scene::kMain); due += kFrameTime) {
        std::this_thread::sleep_until(due);
        client.Frame();
    }
    return SecondsSince(start);
}

double BareMemory() {
    const auto window = ShowBareWindow(true);
    window->ReadPixels();
    return ResidentMegabytes();
}

/// With the stand-in in the same process, and every screen on the way drawn. Each picture is read back, here
/// and for the bare window: a display would make the client wait for it, and without a wait the driver queues them up.
double MemoryAtTheTable() {
    harness::Client client{{.size = kSize, .isSeen = true}};
    client.run.services.audio = platform::OpenAudio(FindAssetFolder("/proc/self/exe") + "/sounds");
    client.server.MakeMe(standin::Profile::Regular);
    client.run.beforeFrame = [&client, frames = 0](float seconds) mutable {
        client.link.Step(seconds);
        if (++frames % kFramesBetweenPictures == 0) client.run.GetEngine().Screenshot();
    };
    harness::SignIn(client);
    harness::EnterRoom(client, "micro");
    harness::PlayUntil(client, [](const standin::TableView& view) { return view.trick.size() == 3; });
    fmt::print(stderr, "Art loaded at the table: {}\n", fmt::join(assets::LoadedArt(), " "));
    return ResidentMegabytes();
}

struct WayFigures {
    double worstThere = 0, worstBack = 0;
    double secondsOverTheLimit = 0;
    double worstDrawnThere = 0, worstDrawnBack = 0;
    double picturesShownUnready = 0;
};

/// The frame's update, and all of it with the drawing.
struct FrameSeconds {
    double own = 0, drawn = 0;
};

double Worst(const std::vector<FrameSeconds>& frames, double FrameSeconds::*part) {
    double worst = 0;
    for (const FrameSeconds& frame : frames) worst = std::max(worst, frame.*part);
    return worst;
}

/// From the tap on a room to the deal, and from the tap on leave to the lobby at rest, in real time, so that the art of
/// each side is decoded while the fade runs as it would be for a player. Each frame's own work is timed, the making and
/// giving back of textures included, and apart from that the whole frame with the drawing.
WayFigures TheWayThereAndBack() {
    constexpr double kAtRest = 1;
    harness::Client client{{.size = kSize, .isSeen = true}};
    client.server.MakeMe(standin::Profile::Regular);
    auto due = steady_clock::now();
    client.run.beforeFrame = [&client, &due](float seconds) {
        std::this_thread::sleep_until(due += kFrameTime);
        due = std::max(due, steady_clock::now() - kFrameTime);  // A slow frame does not make the next ones hurry.
        client.link.Step(seconds);
    };
    harness::SignIn(client);
    harness::CentreRoom(client, "micro");
    client.run.TakeExceptions();
    // A player has had the lobby on the screen all along, and its first picture is no part of the way.
    client.run.GetEngine().Render();

    std::vector<FrameSeconds> there, back;
    std::vector<FrameSeconds>* way = &there;
    client.run.onFrameTimed = [&way, &client](double seconds) {
        way->push_back({client.run.UpdateSeconds(), seconds});
    };
    harness::AskForGame(client, "micro");
    harness::PlayUntil(client, standin::Phase::Bidding);
    way = &back;
    client.player.TapWhenReady("TableSettingsButton");
    client.run.Wait(kAtRest);
    client.player.Tap("TableSettings/Leave");
    client.player.Tap("SureLeave/Yes");
    harness::WaitForLobby(client);
    client.run.Wait(kAtRest);

    WayFigures figures{.worstThere = Worst(there, &FrameSeconds::own),
                       .worstBack = Worst(back, &FrameSeconds::own),
                       .worstDrawnThere = Worst(there, &FrameSeconds::drawn),
                       .worstDrawnBack = Worst(back, &FrameSeconds::drawn)};
    for (const auto* frames : {&there, &back}) {
        for (const FrameSeconds& frame : *frames) figures.secondsOverTheLimit += std::max(0.0, frame.own - kStallLimit);
    }
    figures.picturesShownUnready = static_cast<double>(client.run.TakeExceptions().size());
    return figures;
}

void MeasureFirstFrame(benchmark::State& state) {
    Samples bareSamples{}, clientSamples{};
    for (size_t i = 0; i < bareSamples.size(); ++i) {  // In turn, so that a busy spell of the machine slows both.
        bareSamples[i] = InNewProcess(BareFirstFrame);
        clientSamples[i] = InNewProcess(ClientFirstFrame);
    }
    const double bare = Median(bareSamples), client = Median(clientSamples);
    state.SetIterationTime(client);
    state.counters["bare_ms"] = bare * 1000;
    state.counters["ratio"] = client / bare;
}

void MeasureMainLoad(benchmark::State& state) {
    Samples samples{};
    for (double& sample : samples) sample = InNewProcess(MainLoad);
    state.SetIterationTime(Median(samples));
}

void MeasureMemory(benchmark::State& state) {
    const double bare = InNewProcess(BareMemory);
    state.SetIterationTime(0);
    state.counters["bare_mb"] = bare;
    state.counters["above_bare_mb"] = InNewProcess(MemoryAtTheTable) - bare;
}

void MeasureTheWay(benchmark::State& state) {
    const WayFigures figures = InNewProcess(TheWayThereAndBack);
    state.SetIterationTime(std::max(figures.worstThere, figures.worstBack));
    state.counters["worst_there_ms"] = figures.worstThere * 1000;
    state.counters["worst_back_ms"] = figures.worstBack * 1000;
    state.counters["ms_over_stall_limit"] = figures.secondsOverTheLimit * 1000;
    state.counters["worst_drawn_there_ms"] = figures.worstDrawnThere * 1000;
    state.counters["worst_drawn_back_ms"] = figures.worstDrawnBack * 1000;
    state.counters["unready_in_sight"] = figures.picturesShownUnready;
}

// They run ahead of the others, whose memory and warm caches a forked process would inherit.
const bool firstFrame = AddScenario("start-up/first-frame", MeasureFirstFrame);
const bool mainLoad = AddScenario("start-up/main", MeasureMainLoad);
const bool memory = AddScenario("start-up/memory-at-the-table", MeasureMemory);
const bool way = AddScenario("start-up/way-to-the-table-and-back", MeasureTheWay);

}  // namespace
}  // namespace orvenda::bench
