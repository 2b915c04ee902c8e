#include "app/game.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/engine.hpp"
#include "engine/scenes.hpp"
#include "engine/toast.hpp"
#include "platform/log.hpp"
#include "scenes/scenes.hpp"

namespace orvenda {
namespace {

/// A little under a sixtieth of a second, so that a 60 Hz display sets the pace and no refresh is missed.
constexpr std::chrono::milliseconds kFrameTime{16};
/// After a longer stall the game goes on where it was instead of leaping ahead.
constexpr float kLongestStep = 1.F / 3;

std::atomic<bool> wasSignalled = false;

}  // namespace

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { wasSignalled = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void StartGame(Engine& engine, std::string_view firstScene) {
    ShowToastsInWindow();
    RegisterScenes(engine);
    engine.GetScenes().Load(firstScene);
}

void RunFrames(Engine& engine) {
    using std::chrono::steady_clock;
    auto previous = steady_clock::now();
    while (!engine.WantsToQuit() && !wasSignalled) {
        const auto start = steady_clock::now();
        engine.Update(std::min(std::chrono::duration<float>{start - previous}.count(), kLongestStep));
        engine.Render();
        log::Flush();
        previous = start;
        std::this_thread::sleep_until(start + kFrameTime);
    }
}

}  // namespace orvenda
