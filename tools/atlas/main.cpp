// Packs one group of SVG pictures into an atlas.
//
//     orvenda-atlas CACHE GROUP_FOLDER OUT_FOLDER SVG...
//
// OUT_FOLDER gets each page at three densities, as <page>-high.png (2 pixels a canvas unit), <page>-medium.png (1) and
// <page>-low.png (2/3), all with the same texture coordinates, and index.txt, whose lines are
//
//     page WIDTH HEIGHT
//     sprite PAGE X Y WIDTH HEIGHT UNITS_WIDE UNITS_HIGH SLICE_LEFT SLICE_TOP SLICE_RIGHT SLICE_BOTTOM
//            OPAQUE_X OPAQUE_Y OPAQUE_WIDTH OPAQUE_HEIGHT NAME
//
// Pages count from 0, and places are in pixels of the highest density from the top left. The opaque rectangle, within
// the picture, covers whatever lies under it at every density even when filtered; it is 0 by 0 for none.

#include <fmt/format.h>

#include <atomic>
#include <future>

#include "atlas/packer.hpp"
#include "atlas/picture.hpp"
#include "atlas/pixels.hpp"

namespace orvenda::atlas {
namespace {

namespace fs = std::filesystem;

struct Density {
    const char* name;
    int shrinkFactor;
};

constexpr std::array<Density, 3> kDensities{{{"high", 1}, {"medium", 2}, {"low", 3}}};

/// Every shrink factor divides it, so a picture on this grid starts on a whole pixel at every density.
constexpr int kGrid = 6;
constexpr int kMaxPageSide = 4096;
constexpr int kRasterisers = 4;

int CellSide(int pictureSide) {
    return (pictureSide + kGrid - 1) / kGrid * kGrid + 2 * kGrid;
}

std::vector<Picture> LoadAll(std::span<const fs::path> svgs, const fs::path& cache) {
    std::vector<Picture> pictures(svgs.size());
    std::atomic<size_t> next = 0;
    std::array<std::future<void>, kRasterisers> workers;
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < svgs.size(); i = next++) pictures[i] = LoadPicture(svgs[i], cache);
        });
    }
    for (auto& worker : workers) worker.get();
    return pictures;
}

void SavePage(const platform::Bitmap& page, size_t number, const fs::path& out) {
    for (const Density& density : kDensities) {
        platform::Bitmap version = Shrink(page, density.shrinkFactor);
        Bleed(version);
        Save(out / fmt::format("{}-{}.png", number, density.name), platform::EncodePng(version));
    }
}

void BuildAtlas(const fs::path& cache, const fs::path& group, const fs::path& out, std::span<const fs::path> svgs) {
    fs::create_directories(cache);
    fs::create_directories(out);
    const std::vector<Picture> pictures = LoadAll(svgs, cache);
    std::vector<Size> cells;
    cells.reserve(pictures.size());
    for (const Picture& picture : pictures) {
        cells.push_back({CellSide(picture.bitmap.width), CellSide(picture.bitmap.height)});
    }
    const Packing packing = Pack(cells, kMaxPageSide);

    std::string index;
    for (size_t number = 0; number < packing.pages.size(); ++number) {
        platform::Bitmap page = Blank(packing.pages[number].width, packing.pages[number].height);
        index += fmt::format("page {} {}\n", page.width, page.height);
        for (size_t i = 0; i < pictures.size(); ++i) {
            const Place& place = packing.places[i];
            if (static_cast<size_t>(place.page) != number) continue;
            const Picture& picture = pictures[i];
            Paste(picture.bitmap, {place.x, place.y, cells[i].width, cells[i].height, kGrid}, page);
            const Cell opaque = OpaqueInterior(picture.bitmap, kGrid);
            index += fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {}\n", number, place.x + kGrid,
                                 place.y + kGrid, picture.bitmap.width, picture.bitmap.height, picture.width,
                                 picture.height, fmt::join(picture.slice, " "), opaque.x, opaque.y, opaque.width,
                                 opaque.height, svgs[i].lexically_relative(group).replace_extension().string());
        }
        SavePage(page, number, out);
    }
    Save(out / "index.txt", index);
}

}  // namespace
}  // namespace orvenda::atlas

int main(int argc, char** argv) try {
    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 4) throw std::runtime_error{"usage: orvenda-atlas CACHE GROUP_FOLDER OUT_FOLDER SVG..."};
    orvenda::atlas::BuildAtlas(arguments[0], arguments[1], arguments[2], std::span{arguments}.subspan(3));
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "error: %s\n", failure.what());
    return 1;
}
