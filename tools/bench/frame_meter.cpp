#include "bench/frame_meter.hpp"

#include <algorithm>
#include <numeric>

namespace orvenda::bench {
namespace {

constexpr size_t kExpectedFrames = 100'000;

}  // namespace

FrameMeter::FrameMeter(driver::Run& run) : _run(run) {
    _seconds.reserve(kExpectedFrames);
    run.onFrameTimed = [this](double seconds) {
        _seconds.push_back(seconds);
        _mostDrawCalls = std::max(_mostDrawCalls, _run.GetEngine().DrawCalls());
    };
}

FrameMeter::~FrameMeter() {
    _run.onFrameTimed = nullptr;
}

void FrameMeter::Report(benchmark::State& state) {
    if (_seconds.empty()) return state.SkipWithError("no frame was run");
    std::ranges::sort(_seconds);
    const auto frames = static_cast<double>(_seconds.size());
    state.SetIterationTime(std::reduce(_seconds.begin(), _seconds.end()) / frames);
    state.counters["frames"] = frames;
    state.counters["p99_ms"] = _seconds[(_seconds.size() - 1) * 99 / 100] * 1000;
    state.counters["worst_ms"] = _seconds.back() * 1000;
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
