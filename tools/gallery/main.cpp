// Renders every screen of the client, in both languages, through the real renderer and without a display.
#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <sstream>

#include "gallery/gallery.hpp"

namespace orvenda::gallery {
namespace {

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

std::vector<std::string> Take(const Tour& tour, Language language, const Request& request) {
    try {
        std::filesystem::create_directories(request.folder);
        Visit visit{
            {.size = request.size, .isSeen = true, .isDevelopmentBuild = tour.isDevelopment}, language, request.folder};
        tour.walk(visit);
        return visit.Faults();
    } catch (const std::exception& failure) {
        return {tour.name + ": " + failure.what()};
    }
}

int TakeTours(const Request& request) {
    int taken = 0, faults = 0;
    for (const Tour* tour : Tour::All()) {
        if (!tour->name.starts_with(request.only)) continue;
        ++taken;
        for (const Language language : {Language::English, Language::Bulgarian}) {
            for (const std::string& fault : Take(*tour, language, request)) {
                fmt::print("FAULT {}\n", fault);
                ++faults;
            }
        }
    }
    fmt::print("{} tours, {} faults\n", taken, faults);
    return taken > 0 && faults == 0 ? 0 : 1;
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
