#include "bench/screen_scenarios.hpp"

#include <algorithm>
#include <utility>

#include "bench/frame_meter.hpp"
#include "gallery/gallery.hpp"

namespace orvenda::bench {
namespace {

constexpr int kFramesPerScreen = 300;

/// Times the screen as it stands. No time passes meanwhile, so that the tour goes on as it was written.
double TimeScreen(driver::Run& run) {
    const float frameTime = std::exchange(run.frameTime, 0);
    FrameMeter meter{run};
    for (int i = 0; i < kFramesPerScreen; ++i) run.Frame();
    run.frameTime = frameTime;
    return meter.Percentile(99);
}

/// Every frame of a tour, and then each screen by itself, as a slow one could hide among many quick frames.
void MeasureTour(benchmark::State& state, const gallery::Tour& tour) {
    gallery::Visit visit{{.isDevelopmentBuild = tour.isDevelopment}, Language::English};
    FrameMeter meter{visit.run};
    double slowest = 0;
    visit.onScreen = [&](std::string_view) { slowest = std::max(slowest, TimeScreen(visit.run)); };
    tour.walk(visit);
    meter.Report(state);
    state.counters["slowest_screen_p99_ms"] = slowest * 1000;
}

}  // namespace

void AddScreenScenarios() {
    for (const gallery::Tour* tour : gallery::Tour::All()) {
        AddScenario("screens/" + tour->name, [tour](benchmark::State& state) { MeasureTour(state, *tour); });
    }
}

}  // namespace orvenda::bench
