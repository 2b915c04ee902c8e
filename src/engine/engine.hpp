#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvenda {

namespace platform {
struct Bitmap;
struct Services;
}  // namespace platform

class Scenes;

struct EngineOptions {
    std::string assetFolder;
    /// False reads no atlas pixels, for runs that nobody looks at.
    bool loadsPictures = true;
    bool isDevelopmentBuild = false;
    std::uint32_t randomSeed = 1;
    /// Milliseconds since 1970. Without it the wall clock starts at a fixed date and follows the frames.
    std::function<std::int64_t()> wallClock;
};

/// What is alive, to show that nothing piles up.
struct LiveCounts {
    int nodes = 0;
    int tweens = 0;
    int routines = 0;
    int subscriptions = 0;
    bool operator==(const LiveCounts&) const = default;
};

/// One run of the client: its scenes, its time, and its frames. Only one exists at a time. Its owner calls `Update`
/// and `Render` once a frame; its destructor tells the components to quit and destroys them.
class Engine {
public:
    Engine(platform::Services& services, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    const EngineOptions& Options() const;
    platform::Services& GetServices() const;
    Scenes& GetScenes() const;

    /// Advances by `seconds`: input, queued actions, starts, fixed steps, frames, routines, tweens, layout,
    /// destruction, scene changes.
    void Update(float seconds);
    /// Batches the picture and, unless the window is minimised or shows just that already, draws it. Returns whether
    /// it drew.
    bool Render();
    /// Draws the picture and gives its pixels.
    platform::Bitmap Screenshot();
    /// Of the last picture batched.
    int DrawCalls() const;
    /// The share of the window that the last frame drew, from 0 to 1.
    float DrawnShare() const;
    LiveCounts CountLive() const;

    /// Asks the owner to end the run, as closing the window does.
    void Quit();
    bool WantsToQuit() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// The outside world, as this run sees it.
platform::Services& Platform();

}  // namespace orvenda
