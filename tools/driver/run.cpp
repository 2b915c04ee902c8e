#include "driver/run.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "fakes/services.hpp"

namespace orvenda::driver {
namespace {

/// Past this the older half is dropped, so that a long run does not grow.
constexpr size_t kMostLogLines = 2000;

/// Decoding takes real time, which simulated frames would outrun.
void LoadAllArt() {
    assets::BeginLoadingArt();
    while (assets::ArtProgress() < 1) {
        assets::Update(Camera::PixelsPerUnit());
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

}  // namespace

Run::Run(const RunOptions& options)
    : services(fakes::MakeServices()), _options(options), _tap([this](const log::Record& record) {
          const std::scoped_lock lock{_logMutex};
          if (_log.size() == kMostLogLines) _log.erase(_log.begin(), _log.begin() + kMostLogLines / 2);
          _log.push_back(record);
          if (record.kind == log::Kind::Exception) _exceptions.push_back(record.text);
      }) {
    log::EchoToStderr(std::getenv("ORVENDA_LOG") != nullptr);
    if (options.isSeen) {
        services.window = platform::OpenWindow({.size = options.size, .offscreen = true});
    } else {
        services.window->Resize(options.size);
    }
}

Run::~Run() = default;

void Run::Start() {
    Stop();
    _engine = std::make_unique<Engine>(services, EngineOptions{.assetFolder = ORVENDA_ASSETS_DIR,
                                                               .loadsPictures = _options.isSeen,
                                                               .isDevelopmentBuild = _options.isDevelopmentBuild,
                                                               .randomSeed = _options.seed,
                                                               .wallClock = wallClock});
    if (_options.isSeen) LoadAllArt();
}

void Run::Stop() {
    _engine.reset();
}

void Run::Frame() {
    if (beforeFrame) beforeFrame(frameTime);
    const auto start = std::chrono::steady_clock::now();
    _engine->Update(frameTime);
    if (!onFrameTimed) return;
    _engine->Render();
    onFrameTimed(std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count());
}

void Run::Wait(double seconds) {
    const double end = Clock::Now() + seconds - Clock::kSlack;
    while (Clock::Now() < end) Frame();
}

bool Run::WaitUntil(const std::function<bool()>& holds, double limit) {
    const double end = Clock::Now() + limit;
    while (!holds()) {
        if (Clock::Now() >= end) return false;
        Frame();
    }
    return true;
}

std::vector<log::Record> Run::Log() const {
    const std::scoped_lock lock{_logMutex};
    return _log;
}

std::vector<std::string> Run::TakeExceptions() {
    const std::scoped_lock lock{_logMutex};
    return std::exchange(_exceptions, {});
}

}  // namespace orvenda::driver
