// Renders every screen of the client, in both languages, through the real renderer and without a display.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <thread>

#include "gallery/camera.hpp"
#include "gallery/gallery.hpp"

namespace orvenda::gallery {
namespace {

/// A picture every so many frames shows what a change over a few frames draws, in a third of the time.
constexpr int kFramesPerPicture = 3;

struct Request {
    std::string folder;
    std::string only;
    platform::PixelSize size{1920, 1080};
};

bool ReadSize(const char* text, platform::PixelSize& size) {
    std::istringstream words{text};
    char cross = 0;
    return words >> size.width >> cross >> size.height && cross == 'x' && size.width > 0 && size.height > 0;
}

std::optional<Request> ReadRequest(std::span<char*> words) {
    if (words.size() % 2 == 0 || words[0][0] == '-') return std::nullopt;
    Request request{.folder = words[0]};
    for (size_t i = 1; i < words.size(); i += 2) {
        const std::string_view flag = words[i];
        if (flag == "--only") {
            request.only = words[i + 1];
        } else if (flag != "--size" || !ReadSize(words[i + 1], request.size)) {
            return std::nullopt;
        }
    }
    return request;
}

/// Says whether the tour was without fault.
bool Take(const Tour& tour, Language language, const Request& request) {
    bool isFaultless = true;
    const auto complain = [&isFaultless](std::string_view where, std::string_view fault) {
        fmt::print("FAULT {}: {}\n", where, fault);
        isFaultless = false;
    };
    try {
        std::filesystem::create_directories(request.folder);
        Visit visit{{.size = request.size, .isSeen = true, .isDevelopmentBuild = tour.isDevelopment}, language};
        // Pictures are drawn as in play, each only where it differs from the last, though not every frame's.
        visit.run.beforeFrame = [&visit, step = std::move(visit.run.beforeFrame), frames = 0](float seconds) mutable {
            if (++frames % kFramesPerPicture == 0) visit.run.GetEngine().Render();
            if (step) step(seconds);
        };
        visit.onScreen = [&](std::string_view name) {
            const std::string file = fmt::format("{}.{}.png", name, language == Language::Bulgarian ? "bg" : "en");
            for (const std::string& fault : Photograph(visit.run, request.folder + "/" + file)) complain(file, fault);
        };
        tour.walk(visit);
    } catch (const std::exception& failure) {
        complain(tour.name, failure.what());
    }
    return isFaultless;
}

/// Takes a tour in a process of its own, since a process can run only one engine at a time.
bool StartTaking(const Tour& tour, Language language, const Request& request) {
    const pid_t child = fork();
    if (child == 0) std::exit(Take(tour, language, request) ? EXIT_SUCCESS : EXIT_FAILURE);
    return child > 0;
}

int TakeTours(const Request& request) {
    const unsigned mostAtOnce = std::max(1U, std::thread::hardware_concurrency() / 2);
    unsigned taken = 0, running = 0, passed = 0;
    const auto awaitOne = [&] {
        int status = 0;
        if (wait(&status) > 0 && status == 0) ++passed;
        --running;
    };
    for (const Tour* tour : Tour::All()) {
        if (!tour->name.starts_with(request.only)) continue;
        for (const Language language : {Language::English, Language::Bulgarian}) {
            if (running == mostAtOnce) awaitOne();
            if (StartTaking(*tour, language, request)) ++running;
            ++taken;
        }
    }
    while (running > 0) awaitOne();
    fmt::print("{} of {} tours without a fault\n", passed, taken);
    return taken > 0 && passed == taken ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvenda::gallery

int main(int argc, char** argv) {
    if (const auto request = orvenda::gallery::ReadRequest({argv + 1, argv + argc})) {
        return orvenda::gallery::TakeTours(*request);
    }
    std::fputs("usage: orvenda-gallery OUTDIR [--only TOUR-PREFIX] [--size WxH]\n", stderr);
    return 2;
}
