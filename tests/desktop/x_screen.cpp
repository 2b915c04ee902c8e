#include "desktop/x_screen.hpp"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "platform/files.hpp"

namespace orvenda {
namespace {

constexpr size_t kBytesPerPixel = 4;

/// Xvfb writes its number on a line of its own once it takes clients.
std::string DisplayNamedIn(const std::string& output) {
    std::istringstream lines{output};
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return ":" + line;
    }
    return {};
}

}  // namespace

XScreen::XScreen(platform::PixelSize size)
    : _size{size},
      // Without -noreset the server starts afresh whenever its last client has gone, and refuses others meanwhile.
      _server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir", _folder.Path(),
               "-screen", "0", fmt::format("{}x{}x24", size.width, size.height)}} {
    if (!Eventually([this] { return !(_display = DisplayNamedIn(_server.Output())).empty(); })) {
        throw std::runtime_error{"Xvfb did not start: " + _server.Output()};
    }
}

platform::Bitmap XScreen::Picture() const {
    // The file is the server's frame buffer: a header, and then blue, green, red and a spare byte for each pixel.
    const std::string file = platform::ReadFile(_folder / "Xvfb_screen0").value_or("");
    const size_t length = kBytesPerPixel * _size.width * _size.height;
    if (file.size() < length) throw std::runtime_error{"Xvfb has no picture"};

    platform::Bitmap picture{_size.width, _size.height, {file.end() - static_cast<std::ptrdiff_t>(length), file.end()}};
    for (size_t pixel = 0; pixel < length; pixel += kBytesPerPixel) {
        std::swap(picture.pixels[pixel], picture.pixels[pixel + 2]);
        picture.pixels[pixel + 3] = 255;
    }
    return picture;
}

void XScreen::Click(const std::vector<Spot>& spots) const {
    std::vector<std::string> command{"env", "DISPLAY=" + _display, "xdotool"};
    for (const Spot spot : spots) {
        command.insert(command.end(), {"mousemove", std::to_string(spot.x), std::to_string(spot.y)});
        command.insert(command.end(), {"click", "--delay", "30", "1"});
    }
    command.insert(command.end(), {"mousemove", "0", "0"});
    Process xdotool{command};
    if (xdotool.Wait() != 0) throw std::runtime_error{"xdotool failed: " + xdotool.Output()};
}

}  // namespace orvenda
