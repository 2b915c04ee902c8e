/*
 * Runs one engine at a time and sets the order in which everything in a frame happens. An update
 * moves the clock, fits the camera, takes input and posted work, then runs fixed steps, frame
 * callbacks, routines and tweens, and last destroys what is doomed and changes scenes. Rendering
 * is a separate call that draws the stage as the update left it. Pausing and quitting are only
 * flags here, set by window events or by a call, and the caller asks for the latter.
 */
#include "engine/engine.hpp"

#include <stdexcept>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "engine/event_system.hpp"
#include "engine/lifecycle.hpp"
#include "engine/main_thread.hpp"
#include "engine/random.hpp"
#include "engine/renderer.hpp"
#include "engine/routines.hpp"
#include "engine/run_state.hpp"
#include "engine/scenes.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/tweens.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

Engine* current = nullptr;

/// Puts every page that was on a texture on a new one, with its pixels, as the window has lost them all.
void ReloadPages() {
    assets::ReloadArt();
    PerRun<text::GlyphAtlas>().Redraw();
    Page::ReloadKept();
}

}  // namespace

struct Engine::State {
    State(platform::Services& runServices, EngineOptions runOptions)
        : services(runServices), options(std::move(runOptions)) {}

    // Run at the start of every update too, so a resized window reaches the camera before
    // `assets::Update` reads its pixels per unit.
    void FitWindow() {
        const platform::PixelSize size = services.window->Size();
        Camera::Fit({size.width, size.height});
    }

    // Hands over the whole batch in the order it was polled, then updates the event system once,
    // even when nothing came.
    void TakeInput() {
        inputs.clear();
        services.window->PollInput(inputs);
        for (const platform::Input& input : inputs) std::visit([this](const auto& each) { Take(each); }, input);
        EventSystem::Current().Update();
    }

    // Takes every kind of input but window events, for which the plain overload below wins over
    // this template.
    template <class Input>
    static void Take(const Input& input) {
        EventSystem::Current().Take(input);
    }

    void Take(platform::WindowEvent event) {
        using enum platform::WindowEvent;
        if (event == Quit) wantsToQuit = true;
        if (event == TexturesLost) ReloadPages();
        if (event == Paused || event == Resumed) {
            isPaused = event == Paused;
            lifecycle.Pause(isPaused);
        }
    }

    // Compares a count of steps with the clock instead of adding up remainders, so rounding does
    // not build up. A long frame runs several steps and a short one maybe none: with a step of
    // 0.02, a clock at 0.05 has had two, slack aside.
    void RunFixedSteps() {
        while (static_cast<double>(fixedSteps + 1) * Clock::kFixedStep <= Clock::Now() + Clock::kSlack) {
            ++fixedSteps;
            lifecycle.FixedStep();
        }
    }

    // Only referred to, so the caller keeps the services alive for as long as the engine.
    platform::Services& services;
    EngineOptions options;
    // Asked for first, so that they are the last of the run's state to go.
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    Routines& routines = PerRun<Routines>();
    Tweens& tweens = PerRun<Tweens>();
    Scenes scenes;
    std::unique_ptr<Renderer> renderer;
    std::vector<platform::Input> inputs;
    std::int64_t fixedSteps = 0;
    // Holds back `Render` only; `Update` and `Screenshot` do not look at it.
    bool isPaused = false;
    bool wantsToQuit = false;
};

Engine::Engine(platform::Services& services, EngineOptions options) {
    if (current) throw std::logic_error{"Only one engine can run at a time"};
    _state = std::make_unique<State>(services, std::move(options));
    current = this;
    // Read from the state, as the parameter has been moved from.
    Clock::Start(_state->options.wallClock);
    Random::Seed(_state->options.randomSeed);
    _state->renderer = std::make_unique<Renderer>(*services.window);
    _state->FitWindow();
}

// Components hear of the quit while their scenes still stand, and the scenes go before the run's
// state does. `current` is cleared last, so that code run by these steps can still reach the
// engine.
Engine::~Engine() {
    _state->lifecycle.Quit();
    _state->scenes.Clear();
    MainThread::Clear();
    RunReset::EndRun();
    MainThread::Clear();  // Threads that the clean-ups ended may have posted until then.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error{"No engine is running"};
    return *current;
}

const EngineOptions& Engine::Options() const {
    return _state->options;
}

platform::Services& Engine::GetServices() const {
    return _state->services;
}

Scenes& Engine::GetScenes() const {
    return _state->scenes;
}

void Engine::Update(float seconds) {
    State& state = *_state;
    Clock::Advance(seconds);
    state.FitWindow();
    // Needs the camera fitted just above, or it would work with the last frame's scale.
    assets::Update(Camera::PixelsPerUnit());

    state.lifecycle.StartNew();
    state.TakeInput();
    MainThread::Drain();
    // Components made by input handlers or posted work start here, before their first fixed step
    // or frame.
    state.lifecycle.StartNew();
    state.RunFixedSteps();
    state.lifecycle.Frame();
    state.routines.ResumeDue();
    state.tweens.Advance(seconds);
    // Catches what the steps, frame, routines and tweens made, so that it has started before the
    // late frame.
    state.lifecycle.StartNew();
    state.lifecycle.LateFrame();
    state.routines.ResumeAtEndOfFrame();

    state.lifecycle.DestroyDoomed();
    state.scenes.Update();
    state.lifecycle.StartNew();  // A new scene must not be seen before its components have started.
}

bool Engine::Render() {
    // While paused the renderer is not called at all, and the result is false.
    return !_state->isPaused && _state->renderer->Render(_state->scenes.Stage());
}

platform::Bitmap Engine::Screenshot() {
    return _state->renderer->Screenshot(_state->scenes.Stage());
}

int Engine::DrawCalls() const {
    return _state->renderer->DrawCalls();
}

float Engine::DrawnShare() const {
    return _state->renderer->DrawnShare();
}

LiveCounts Engine::CountLive() const {
    return {Node::LiveCount(), _state->tweens.LiveCount(), _state->routines.LiveCount(), SignalBase::LiveCount()};
}

void Engine::Quit() {
    _state->wantsToQuit = true;
}

bool Engine::WantsToQuit() const {
    return _state->wantsToQuit;
}

platform::Services& Platform() {
    return Engine::Current().GetServices();
}

}  // namespace orvenda
