/*
 * Gathers frame times by taking over a run's frame callback, and turns them into benchmark
 * figures. Each meter keeps the callback it found and puts it back when destroyed, so nested
 * meters must end in reverse order, and an outer one gets no frames while an inner one lives.
 */
#include "bench/frame_meter.hpp"

#include <algorithm>
#include <numeric>

#include "engine/clock.hpp"

namespace orvenda::bench {
namespace {

// Room made in advance, so that storing a sample does not allocate amid the frames being measured.
constexpr size_t kExpectedFrames = 100'000;

}  // namespace

FrameMeter::FrameMeter(driver::Run& run) : _run(run), _outerMeter(run.onFrameTimed) {
    _seconds.reserve(kExpectedFrames);
    run.onFrameTimed = [this](double seconds) {
        if (Clock::FrameCount() > 1) _seconds.push_back(seconds);
        _mostDrawCalls = std::max(_mostDrawCalls, _run.GetEngine().DrawCalls());
    };
}

FrameMeter::~FrameMeter() {
    _run.onFrameTimed = std::move(_outerMeter);
}

double FrameMeter::Percentile(size_t percent) {
    std::ranges::sort(_seconds);
    // The rank is rounded down: of 300 samples, 99 gives index 299 * 99 / 100 = 296, and 100 gives
    // the last.
    return _seconds.empty() ? 0 : _seconds[(_seconds.size() - 1) * percent / 100];
}

void FrameMeter::Report(benchmark::State& state) {
    if (_seconds.empty()) return state.SkipWithError("no frame was run");
    const auto frames = static_cast<double>(_seconds.size());
    state.SetIterationTime(std::reduce(_seconds.begin(), _seconds.end()) / frames);
    state.counters["frames"] = frames;
    state.counters["p99_ms"] = Percentile(99) * 1000;
    state.counters["worst_ms"] = Percentile(100) * 1000;
    state.counters["draw_calls"] = _mostDrawCalls;
}

bool AddScenario(const std::string& name, std::function<void(benchmark::State&)> scenario) {
    const auto once = [scenario = std::move(scenario)](benchmark::State& state) {
        while (state.KeepRunning()) scenario(state);
    };
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace orvenda::bench
