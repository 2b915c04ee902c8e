/*
 * Fills the texts of the diagnostics readouts. The periodic ones run a routine that refreshes
 * first and then waits, while the frame rate also gathers a sample in each `Draw`, which its
 * `Refresh` averages and clears.
 */
#include "diagnostics/readouts.hpp"

#include <fmt/core.h>

#include "diagnostics/signal_colors.hpp"
#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "platform/memory.hpp"

namespace orvenda {
namespace {

constexpr float kRefreshInterval = 0.5F;
constexpr float kSmoothRate = 30;
constexpr float kCrawlingRate = 10;

Color ColorOfRate(float rate) {
    if (rate >= kSmoothRate) return kSignalGreen;
    return rate > kCrawlingRate ? kSignalRed : kSignalYellow;
}

std::string Megabytes(std::size_t bytes) {
    // Whole division rounds down, so 1,572,864 bytes read "1Mb".
    return fmt::format("{}Mb", bytes / 1024 / 1024);
}

}  // namespace

Routine PeriodicWidget::RefreshForever() {
    while (true) {
        Refresh();
        co_await Seconds(kRefreshInterval);
    }
}

void FpsWidget::Draw() {
    // A frame that took no time has no rate to divide out, and is not counted.
    if (Clock::Delta() <= 0) return;
    _accum += 1 / Clock::Delta();
    ++_frames;
}

void FpsWidget::Refresh() {
    if (_frames == 0) return;
    // The mean of the frames' own rates: 0.01 s and 0.04 s give (100 + 25) / 2 = 62.5.
    const float rate = _accum / static_cast<float>(_frames);
    _refs.fpsText->SetText(fmt::format("{:.1f}", rate));
    _refs.fpsText->color = ColorOfRate(rate);
    _accum = 0;
    _frames = 0;
}

void MemoryWidget::Refresh() {
    _refs.memoryText->SetText(Megabytes(platform::ResidentBytes()));
}

void HeapWidget::Initialize() {
    _refs.bodyBtn->onClick.Connect(*this, &platform::ReleaseFreeMemory);
}

void HeapWidget::Refresh() {
    _refs.heapText->SetText(Megabytes(platform::HeapBytesInUse()));
}

void ScreenInfoWidget::Draw() {
    const Vec2 size = Camera::ScreenSize();
    _refs.horizontalText->SetNumber(static_cast<int>(size.x));
    _refs.verticalText->SetNumber(static_cast<int>(size.y));
}

}  // namespace orvenda
