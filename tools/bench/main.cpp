// Measures the client. --help lists Google Benchmark's flags, such as --benchmark_filter.
#include "bench/drawing_scenarios.hpp"
#include "bench/frame_meter.hpp"
#include "bench/screen_scenarios.hpp"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    orvenda::bench::AddScreenScenarios();
    orvenda::bench::AddDrawingScenarios();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
