#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/window.hpp"
#include "support/process.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda {

/// A pixel, from the top left corner.
struct Spot {
    int x = 0;
    int y = 0;
};

/// An X server of the test's own, whose picture can be read and whose mouse can be worked. Needs Xvfb and xdotool.
class XScreen {
public:
    /// Throws when the server does not come up.
    explicit XScreen(platform::PixelSize size);

    /// As the variable DISPLAY names it.
    const std::string& Display() const { return _display; }
    platform::Bitmap Picture() const;
    /// Clicks each spot in turn, and then takes the pointer to the corner, where it lights nothing up.
    void Click(const std::vector<Spot>& spots) const;

private:
    platform::PixelSize _size;
    TemporaryFolder _folder;
    Process _server;
    std::string _display;
};

}  // namespace orvenda
