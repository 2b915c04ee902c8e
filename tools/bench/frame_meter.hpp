#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "driver/run.hpp"

namespace orvenda::bench {

/// Times a run's frames for as long as it lives: update, layout and batching, without the drawing itself. A
/// launch's first frame, which builds its scene, is left to the start-up scenarios.
class FrameMeter {
public:
    explicit FrameMeter(driver::Run& run);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The seconds within which that many of a hundred frames were done.
    double Percentile(size_t percent);
    /// Gives the mean frame as the iteration's time, and the 99th percentile, the worst frame and the most draw calls
    /// as counters.
    void Report(benchmark::State& state);

private:
    driver::Run& _run;
    std::function<void(double)> _outerMeter;
    std::vector<double> _seconds;
    int _mostDrawCalls = 0;
};

/// Registers a benchmark of one iteration, which sets its own time.
bool AddScenario(const std::string& name, std::function<void(benchmark::State&)> scenario);

}  // namespace orvenda::bench
