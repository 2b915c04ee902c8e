// The drawing through the real renderer, off screen at 1280x720: the processor time that a second of each screen of the
// tours takes to draw, beside a bare window's that shows a triangle every frame, and the share of the window drawn per
// frame. Set SDL_VIDEODRIVER=offscreen to have Mesa's software OpenGL without a display.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "bench/drawing_scenarios.hpp"
#include "bench/frame_meter.hpp"
#include "gallery/gallery.hpp"

namespace orvenda::bench {
namespace {

constexpr platform::PixelSize kSize{1280, 720};
/// A second at sixty frames a second.
constexpr int kFramesPerScreen = 60;
constexpr float kFrameTime = 1.F / kFramesPerScreen;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Of the software renderer's own threads, which draw while the next frame is updated.
double RasteriserSeconds() {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator{"/proc/self/task"}) {
        std::string name;
        std::getline(std::ifstream{task.path() / "comm"}, name);
        std::uint64_t nanoseconds = 0;
        if (name.starts_with("llvmpipe") && std::ifstream{task.path() / "schedstat"} >> nanoseconds) {
            seconds += static_cast<double>(nanoseconds) * 1e-9;
        }
    }
    return seconds;
}

/// The drawing's processor time: this thread's within the calls that draw, and the renderer's threads' meanwhile.
/// Reading the picture waits for the drawing before it, which is why it starts and ends a measurement.
class DrawingClock {
public:
    explicit DrawingClock(platform::Window& window) : _window(window) {
        _window.ReadPixels();
        _rasteriserStart = RasteriserSeconds();
    }

    template <class Draw>
    void Time(const Draw& draw) {
        const double start = ThreadSeconds();
        draw();
        _calls += ThreadSeconds() - start;
    }

    double Stop() {
        _window.ReadPixels();
        return _calls + RasteriserSeconds() - _rasteriserStart;
    }

private:
    platform::Window& _window;
    double _rasteriserStart = 0;
    double _calls = 0;
};

/// A window that shows one triangle anew every frame.
double BareWindowSecond() {
    const auto window = platform::OpenWindow({.size = kSize, .offscreen = true});
    const auto white = window->CreateTexture({1, 1, {255, 255, 255, 255}});
    const std::array<platform::Vertex, 3> corners{{{0, 0, 9, 9, 9, 255}, {99, 0, 9, 9, 9, 255}, {0, 99, 9, 9, 9, 255}}};
    DrawingClock clock{*window};
    for (int i = 0; i < kFramesPerScreen; ++i) {
        clock.Time([&] {
            window->Clear();
            window->Draw(*white, platform::Blend::Normal, corners, std::array{0, 1, 2});
            window->Present();
        });
    }
    return clock.Stop();
}

struct ScreenCost {
    double cores = 0;
    double share = 0;
};

/// A second of the screen as it stands, with time passing so that what moves on it moves.
ScreenCost DrawSecond(driver::Run& run) {
    const float frameTime = std::exchange(run.frameTime, kFrameTime);
    Engine& engine = run.GetEngine();
    engine.Render();
    DrawingClock clock{*run.services.window};
    double share = 0;
    for (int i = 0; i < kFramesPerScreen; ++i) {
        run.Frame();
        clock.Time([&engine] { engine.Render(); });
        share += engine.DrawnShare();
    }
    run.frameTime = frameTime;
    return {clock.Stop(), share / kFramesPerScreen};
}

void MeasureTour(benchmark::State& state, const gallery::Tour& tour) {
    static const double bareCores = BareWindowSecond();  // Once, while no engine runs.
    gallery::Visit visit{{.size = kSize, .isSeen = true, .isDevelopmentBuild = tour.isDevelopment}, Language::English};
    ScreenCost worst, sum;
    int screens = 0;
    visit.onScreen = [&](std::string_view name) {
        const ScreenCost cost = DrawSecond(visit.run);
        fmt::print("  {:<28} {:5.3f} cores, {:5.1f}% of the window a frame\n", name, cost.cores, cost.share * 100);
        worst = {std::max(worst.cores, cost.cores), std::max(worst.share, cost.share)};
        sum = {sum.cores + cost.cores, sum.share + cost.share};
        ++screens;
    };
    tour.walk(visit);
    if (screens == 0) return state.SkipWithError("the tour showed no screen");
    state.SetIterationTime(sum.cores / screens);
    state.counters["cores_mean"] = sum.cores / screens;
    state.counters["cores_worst"] = worst.cores;
    state.counters["drawn_pct_mean"] = sum.share / screens * 100;
    state.counters["bare_cores"] = bareCores;
}

}  // namespace

void AddDrawingScenarios() {
    for (const gallery::Tour* tour : gallery::Tour::All()) {
        AddScenario("drawing/" + tour->name, [tour](benchmark::State& state) { MeasureTour(state, *tour); });
    }
}

}  // namespace orvenda::bench
