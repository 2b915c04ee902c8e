/*
 * Runs an Xvfb server as a child process and works it from outside. Pictures are cut from the
 * frame buffer file that the server keeps in a temporary folder, while clicks, keys and window
 * moves each start an xdotool process of their own. The constructor waits for the display number
 * that the server prints, since later commands pass it on as DISPLAY.
 */
#include "desktop/x_screen.hpp"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "platform/files.hpp"

namespace orvenda {
namespace {

constexpr size_t kBytesPerPixel = 4;

/// The first whole line that is a number, which is how Xvfb names its display and xdotool a window.
std::string NumberIn(const std::string& output) {
    std::istringstream lines{output};
    // A last line without its newline sets eof and is left out, as it may be cut short: "12" could
    // still become "123".
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return {};
}

}  // namespace

// The folder is declared before the server in the class, so it exists when the command names its
// path and outlives the process.
XScreen::XScreen(platform::PixelSize size)
    : _size{size},
      // Without -noreset the server starts afresh whenever its last client has gone, and refuses others meanwhile.
      _server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir", _folder.Path(),
               "-screen", "0", fmt::format("{}x{}x24", size.width, size.height)}} {
    if (!Eventually([this] { return !(_display = NumberIn(_server.Output())).empty(); })) {
        throw std::runtime_error{"Xvfb did not start: " + _server.Output()};
    }
    _display.insert(0, ":");
}

platform::Bitmap XScreen::Picture(Spot corner, platform::PixelSize size) const {
    // The file is the server's frame buffer: a header, and then blue, green, red and a spare byte for each pixel.
    const std::string file = platform::ReadFile(_folder / "Xvfb_screen0").value_or("");
    const size_t length = kBytesPerPixel * _size.width * _size.height;
    if (file.size() < length) throw std::runtime_error{"Xvfb has no picture"};

    platform::Bitmap picture{size.width, size.height, {}};
    picture.pixels.reserve(kBytesPerPixel * size.width * size.height);
    for (int y = corner.y; y < corner.y + size.height; ++y) {
        // The header's length need not be known, as the pixels are the last `length` bytes. On a
        // screen 640 wide, the spot (10, 2) starts 4 * (2 * 640 + 10) = 5160 bytes into them.
        const auto* row = &file[file.size() - length + kBytesPerPixel * (y * _size.width + corner.x)];
        picture.pixels.insert(picture.pixels.end(), row, row + kBytesPerPixel * size.width);
    }
    // Swapping blue with red gives the bitmap's order, and the spare byte becomes full alpha.
    for (size_t pixel = 0; pixel < picture.pixels.size(); pixel += kBytesPerPixel) {
        std::swap(picture.pixels[pixel], picture.pixels[pixel + 2]);
        picture.pixels[pixel + 3] = 255;
    }
    return picture;
}

void XScreen::Click(const std::vector<Spot>& spots) const {
    std::vector<std::string> command;
    for (const Spot spot : spots) {
        command.insert(command.end(), {"mousemove", std::to_string(spot.x), std::to_string(spot.y)});
        command.insert(command.end(), {"click", "--delay", "30", "1"});
    }
    command.insert(command.end(), {"mousemove", "0", "0"});
    Xdotool(std::move(command));
}

std::string XScreen::WindowOf(const Process& program) const {
    Process search{
        {"env", "DISPLAY=" + _display, "xdotool", "search", "--onlyvisible", "--pid", std::to_string(program.Id())}};
    // A search that finds nothing fails, which is an ordinary answer here and so does not throw as
    // `Xdotool` would.
    return search.Wait() == 0 ? NumberIn(search.Output()) : "";
}

void XScreen::Move(const std::string& window, Spot corner) const {
    Xdotool({"windowmove", window, std::to_string(corner.x), std::to_string(corner.y)});
}

void XScreen::Press(const std::string& window, const std::string& key) const {
    // The key goes to whichever window has the focus, so --sync waits until the focus has moved.
    Xdotool({"windowfocus", "--sync", window, "key", key});
}

void XScreen::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + _display, "xdotool"});
    Process xdotool{std::move(arguments)};
    if (xdotool.Wait() != 0) throw std::runtime_error{"xdotool failed: " + xdotool.Output()};
}

}  // namespace orvenda
