#include <gmock/gmock.h>

#include <random>

#include "atlas/packer.hpp"
#include "atlas/pixels.hpp"

namespace orvenda::atlas {
namespace {

TEST(AtlasPacker, PlacesEveryBoxTightlyWithoutOverlap) {
    std::mt19937 random{1};
    std::vector<Size> boxes{{1200, 60}};
    while (boxes.size() < 150) boxes.push_back({6 * int(1 + random() % 40), 6 * int(1 + random() % 40)});
    const Packing packing = Pack(boxes, 1024);

    double used = 0, total = 0;
    for (const Size& page : packing.pages) total += page.width * page.height;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto [page, x, y] = packing.places[i];
        used += boxes[i].width * boxes[i].height;
        EXPECT_TRUE(x % 6 == 0 && y % 6 == 0);
        EXPECT_LE(x + boxes[i].width, packing.pages.at(page).width);
        EXPECT_LE(y + boxes[i].height, packing.pages.at(page).height);
        for (size_t j = 0; j < i; ++j) {
            const Place& other = packing.places[j];
            EXPECT_FALSE(page == other.page && x < other.x + boxes[j].width && other.x < x + boxes[i].width &&
                         y < other.y + boxes[j].height && other.y < y + boxes[i].height);
        }
    }
    EXPECT_GT(used / total, 0.8);
}

TEST(AtlasPixels, OutlinesKeepTheirColourWhenShrunkAndFiltered) {
    const platform::Bitmap redThenClear{2, 1, {200, 0, 0, 255, 0, 0, 0, 0}};
    platform::Bitmap page = Blank(6, 2);
    Paste(redThenClear, {.x = 0, .y = 0, .width = 6, .height = 2, .gutter = 2}, page);
    platform::Bitmap half = Shrink(page, 2);
    Bleed(half);
    EXPECT_THAT(half.pixels, testing::ElementsAre(200, 0, 0, 255, 200, 0, 0, 128, 200, 0, 0, 0));
}

}  // namespace
}  // namespace orvenda::atlas
