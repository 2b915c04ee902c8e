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

/// An X server of the test's own, whose picture can be read and whose mouse and keys can be worked. Needs Xvfb and
/// xdotool.
class XScreen {
public:
    /// Throws when the server does not come up.
    explicit XScreen(platform::PixelSize size);

    /// As the variable DISPLAY names it.
    const std::string& Display() const { return _display; }
    platform::Bitmap Picture() const { return Picture({}, _size); }
    /// A part of it, which must lie within the screen.
    platform::Bitmap Picture(Spot corner, platform::PixelSize size) const;
    /// Clicks each spot in turn, and then takes the pointer to the corner, where it lights nothing up.
    void Click(const std::vector<Spot>& spots) const;

    /// The id of the window that a program shows; empty while it shows none.
    std::string WindowOf(const Process& program) const;
    void Move(const std::string& window, Spot corner) const;
    void Press(const std::string& window, const std::string& key) const;

private:
    /// Throws when xdotool fails.
    void Xdotool(std::vector<std::string> arguments) const;

    platform::PixelSize _size;
    TemporaryFolder _folder;
    Process _server;
    std::string _display;
};

}  // namespace orvenda
