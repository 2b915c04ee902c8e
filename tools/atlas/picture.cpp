/*
 * Turns an SVG file into a bitmap by way of an external rasteriser and a cache of PNG files.
 * `Load` reads size, resolution and slice from the root tag, derives the pixel size and names the
 * cache entry after the text and that size. `Rasterise` then decodes the entry, or creates it
 * first. Errors travel up as exceptions, to which `LoadPicture` adds the file's path.
 */
#include "atlas/picture.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>

namespace orvenda::atlas {
namespace {

namespace fs = std::filesystem;

constexpr float kPixelsPerUnit = 2;
constexpr int kMaxPictureSide = 8160;

// A file that cannot be opened gives an empty string. `RootTag` then rejects it as an SVG.
std::string Contents(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream{path, std::ios::binary}.rdbuf();
    return std::move(contents).str();
}

// The result points into `svg`, so the text must outlive it.
std::string_view RootTag(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error{"not an SVG file"};
    return svg.substr(start, svg.find('>', start) - start);
}

/// Reads the attribute's numbers into `numbers`, which stay as they are when it is absent.
void ReadAttribute(std::string_view tag, const std::string& name, std::span<float> numbers) {
    size_t at = 0;
    do {
        at = tag.find(name + "=", at + 1);
        if (at == std::string_view::npos) return;
    } while (!std::isspace(static_cast<unsigned char>(tag[at - 1])));

    std::istringstream value{std::string{tag.substr(at + name.size() + 1)}};
    char opening = 0, closing = 0;
    value >> opening;
    for (float& number : numbers) value >> number;
    value >> closing;
    // The character after the last number must match the opening quote. So `"120"` passes, while
    // `"120px"` fails at the `p`, and a list with too few or too many numbers fails as well.
    if (!value || closing != opening) {
        throw std::runtime_error{fmt::format("{} must be {} plain number(s)", name, numbers.size())};
    }
}

// Takes the strings by value because the spawn call wants mutable pointers, which stay valid while
// `command` lives. No shell is involved, so spaces in paths need no quoting.
void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error{command[0] + " failed"};
    }
}

platform::Bitmap Rasterise(const fs::path& svg, int width, int height, const fs::path& png) {
    // A cached file that does not decode counts as absent and is made again.
    if (auto cached = platform::DecodePicture(Contents(png), kMaxPictureSide)) return std::move(*cached);

    // Other builds share the cache, and must never see half a file.
    const std::string draft = fmt::format("{}.{}", png.string(), gettid());
    // The thread id in the draft's name also keeps apart threads of one process that rasterise the
    // same text.
    Run({"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height), "-o", draft, svg});
    // The draft lies in the same folder as its target, so the rename replaces the entry in one
    // step.
    fs::rename(draft, png);
    if (auto fresh = platform::DecodePicture(Contents(png), kMaxPictureSide)) return std::move(*fresh);
    throw std::runtime_error{"rsvg-convert wrote no picture"};
}

Picture Load(const fs::path& svg, const fs::path& cache) {
    const std::string text = Contents(svg);
    const std::string_view root = RootTag(text);
    Picture picture;
    float resolution = 1;
    ReadAttribute(root, "width", {&picture.width, 1});
    ReadAttribute(root, "height", {&picture.height, 1});
    ReadAttribute(root, "data-resolution", {&resolution, 1});
    ReadAttribute(root, "data-slice", picture.slice);

    const auto [left, top, right, bottom] = picture.slice;
    if (left + right > picture.width || top + bottom > picture.height) {
        throw std::runtime_error{"data-slice is larger than the picture"};
    }
    // Rounds up so that a fraction of a pixel is not cut off: 100.3 units at resolution 1 make
    // 200.6, hence 201 pixels. A missing width or height is still 0 and is refused here.
    const auto pixels = [resolution](float units) {
        const float count = std::ceil(units * kPixelsPerUnit * resolution);
        if (count < 1 || count > kMaxPictureSide) throw std::runtime_error{"its size is missing or too large"};
        return static_cast<int>(count);
    };
    const int width = pixels(picture.width), height = pixels(picture.height);
    // An edited file gets a new name, so entries are not invalidated, and identical files share
    // one.
    const std::string key = fmt::format("{:016x}-{}x{}.png", std::hash<std::string>{}(text), width, height);
    picture.bitmap = Rasterise(svg, width, height, cache / key);
    return picture;
}

}  // namespace

Picture LoadPicture(const fs::path& svg, const fs::path& cache) {
    try {
        return Load(svg, cache);
    } catch (const std::exception& failure) {
        throw std::runtime_error{fmt::format("{}: {}", svg.string(), failure.what())};
    }
}

void Save(const fs::path& path, std::string_view bytes) {
    std::ofstream file{path, std::ios::binary};
    // Flushing here brings out write errors that the destructor would swallow; a failed opening is
    // caught too.
    if (!(file << bytes).flush()) throw std::runtime_error{"cannot write " + path.string()};
}

}  // namespace orvenda::atlas
