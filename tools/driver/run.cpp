/*
 * Drives an engine one simulated frame at a time and gathers what it logs and what goes wrong.
 * Start must come before Frame or GetEngine, which use the engine it makes; Wait and WaitUntil are
 * loops over Frame. A frame updates the engine, renders it only while frames are timed, and then
 * may search the stage for art that is not loaded. The log tap and that search both add to
 * _exceptions under _logMutex, and TakeExceptions empties it.
 */
#include "driver/run.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/view_list.hpp"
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
    // Being set is enough, whatever the value: ORVENDA_LOG=0 turns the echo on too.
    log::EchoToStderr(std::getenv("ORVENDA_LOG") != nullptr);
    if (options.isSeen) {
        services.window = platform::OpenWindow({.size = options.size, .offscreen = !options.isOnDisplay});
    } else {
        services.window->Resize(options.size);
    }
}

Run::~Run() = default;

void Run::Start() {
    // The old engine has to be gone before the new one is built; assigning to _engine alone would
    // destroy it only after the new one's constructor had run.
    Stop();
    // These are addresses of the old engine's surfaces, which new surfaces may reuse; a stale one
    // would silence a fault.
    _artFaults.clear();
    _artWaits = 0;
    _engine = std::make_unique<Engine>(services, EngineOptions{.assetFolder = ORVENDA_ASSETS_DIR,
                                                               .loadsPictures = LoadsPictures(),
                                                               .isDevelopmentBuild = _options.isDevelopmentBuild,
                                                               .randomSeed = _options.seed,
                                                               .wallClock = wallClock});
    if (LoadsPictures()) LoadAllArt();
    _isPreloaded = LoadsPictures();
}

void Run::Stop() {
    _engine.reset();
}

void Run::Frame() {
    if (beforeFrame) beforeFrame(frameTime);
    if (LoadsPictures() && !onFrameTimed) assets::FinishComingArt();
    const auto start = std::chrono::steady_clock::now();
    _engine->Update(frameTime);
    _updateSeconds = std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
    // The first frame has built the first scene, which has asked for the art that it shows.
    if (std::exchange(_isPreloaded, false)) assets::KeepArtInUse();
    if (onFrameTimed) {
        _engine->Render();
        onFrameTimed(std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count());
    }
    if (_options.checksArtInSight) CheckArtInSight();
}

void Run::CheckArtInSight() {
    // Only a rise counts: going from 0 to 3 within one frame adds one exception, and staying at 3
    // adds none.
    if (const int waits = assets::ArtWaits(); waits > _artWaits) {
        _artWaits = waits;
        const std::scoped_lock lock{_logMutex};
        _exceptions.emplace_back("a screen waited for its art on the main thread");
    }
    if (!_sight) _sight = std::make_unique<ViewList>();
    _sight->Collect(Scenes::Current().Stage());
    for (const ViewList::Item& item : _sight->Items()) {
        const Page* page = nullptr;
        if (const auto* image = dynamic_cast<const Image*>(item.surface)) {
            if (image->sprite && image->color.a > 0) page = image->sprite->page.get();
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(item.surface)) {
            if (particles->setup.sprite) page = particles->setup.sprite->page.get();
        }
        // The insert stands last, so that a surface is remembered only once it is at fault, and is
        // then reported once until the next Start.
        if (!page || item.alpha <= 0 || assets::IsShowable(page) || !_artFaults.insert(item.surface).second) continue;
        // Parents are put in front, so Icon in Panel in Root becomes Root/Panel/Icon.
        std::string path = item.surface->GetNode().name;
        for (const Node* node = item.surface->GetNode().Parent(); node; node = node->Parent()) {
            path.insert(0, node->name + "/");
        }
        const std::scoped_lock lock{_logMutex};
        _exceptions.push_back("in sight before its art is loaded: " + path);
    }
}

void Run::Wait(double seconds) {
    // The slack keeps rounding in the summed frame times from costing an extra frame when the wait
    // is a whole number of frames.
    const double end = Clock::Now() + seconds - Clock::kSlack;
    while (Clock::Now() < end) Frame();
}

bool Run::WaitUntil(const std::function<bool()>& holds, double limit) {
    const double end = Clock::Now() + limit;
    // Asked before the first frame and again after the last, so a limit of 0 still checks once
    // without running a frame.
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
