#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/guard.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace orvenda {
class Surface;
class ViewList;
}  // namespace orvenda

namespace orvenda::driver {

struct RunOptions {
    platform::PixelSize size{1920, 1080};
    /// Draws through the real renderer, offscreen unless `isOnDisplay`. Otherwise no pixel is touched.
    bool isSeen = false;
    bool isOnDisplay = false;  ///< With `isSeen`, draws in a real window on the display that DISPLAY names.
    bool readsArt = false;     ///< Decodes the art's pixels for the fake window too, as a run that is seen does.
    bool isDevelopmentBuild = false;
    std::uint32_t seed = 1;
    /// After each frame, reports as an exception every picture in sight whose page is not on its texture, and every
    /// wait for art on the main thread.
    bool checksArtInSight = true;
};

/// An engine on fake services whose frames pass only when they are asked for. The services outlast `Stop`, as a
/// device outlasts the program. The log goes to stderr only while ORVENDA_LOG is set.
class Run {
public:
    explicit Run(const RunOptions& options = {});
    ~Run();

    platform::Services services;
    float frameTime = 1.F / 60;
    /// Moves the world outside on, ahead of each frame.
    std::function<void(float seconds)> beforeFrame;
    /// The date in milliseconds since 1970. Without it each start begins at the same fixed date.
    std::function<std::int64_t()> wallClock;
    /// While it is set every frame is batched too, and it is told the real seconds that the frame took. A run that is
    /// seen then no longer waits for the art that is being decoded.
    std::function<void(double seconds)> onFrameTimed;

    /// Starts an engine without scenes, in place of one that runs.
    void Start();
    void Stop();
    Engine& GetEngine() const { return *_engine; }

    void Frame();
    /// The real seconds that the last frame's update took, without batching and drawing.
    double UpdateSeconds() const { return _updateSeconds; }
    void Wait(double seconds);
    /// Runs frames until `holds`, and says whether it came to that within `limit` seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, double limit = 30);

    /// Every line logged so far.
    std::vector<log::Record> Log() const;
    /// The texts of the exceptions logged since the last call.
    std::vector<std::string> TakeExceptions();

private:
    void CheckArtInSight();
    bool LoadsPictures() const { return _options.isSeen || _options.readsArt; }

    RunOptions _options;
    mutable std::mutex _logMutex;
    std::vector<log::Record> _log;
    std::vector<std::string> _exceptions;
    log::Tap _tap;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<ViewList> _sight;  ///< Kept, so that looking allocates nothing.
    std::set<const Surface*> _artFaults;
    bool _isPreloaded = false;
    int _artWaits = 0;
    double _updateSeconds = 0;
};

}  // namespace orvenda::driver
