#pragma once

#include <string>
#include <vector>

#include "desktop/x_screen.hpp"
#include "harness/client.hpp"

namespace orvenda {

/// Where a control lies in the window and roughly what it looks like. It is learnt from a client in this process, and
/// recognised in the picture of another, so that a test needs neither coordinates nor a guess at how fast that one is.
class Landmark {
public:
    /// Waits until the control takes taps and has come to rest. The client must be seen.
    Landmark(harness::Client& client, std::string controlPath);

    const std::string path;

    Spot Middle() const { return {(_from.x + _to.x) / 2, (_from.y + _to.y) / 2}; }
    bool IsIn(const platform::Bitmap& picture) const;

private:
    /// The mean colours of a coarse grid over the control, in which a sparkle or a soft edge hardly shows.
    std::vector<float> LookIn(const platform::Bitmap& picture) const;

    Spot _from;
    Spot _to;
    std::vector<float> _look;
};

/// The pixel that shows a point of the canvas.
Spot SpotOf(Vec2 point);

}  // namespace orvenda
