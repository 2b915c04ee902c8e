/*
 * Checks the two halves of building an atlas: placing boxes on pages, and preparing the pixels
 * that go there. The packer is tested by properties that hold for any good layout, so it may
 * change its placement freely. The pixel steps are tested against exact values on tiny pictures.
 */
#include <gmock/gmock.h>

#include <random>

#include "atlas/packer.hpp"
#include "atlas/pixels.hpp"

namespace orvenda::atlas {
namespace {

TEST(AtlasPacker, PlacesEveryBoxTightlyWithoutOverlap) {
    // The standard fixes this generator's sequence, so a constant seed gives the same numbers in
    // each run.
    std::mt19937 random{1};
    // This box is wider than the 1024 asked for, so its page has to be larger. That is why places
    // are checked against the page's own size.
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
            // Two boxes overlap when they share a page and their spans cross on both axes. The
            // strict comparisons let edges touch.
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
    // Each pixel here stands for 2 by 2 of the page. The middle one averages alpha 255 and 0 to
    // 128 but keeps red at 200, not 100, and even the fully clear one carries the red.
    EXPECT_THAT(half.pixels, testing::ElementsAre(200, 0, 0, 255, 200, 0, 0, 128, 200, 0, 0, 0));
}

TEST(AtlasPixels, AnOpaqueInteriorIsTheLargestRunOfWholeOpaqueSquaresLessOneAllRound) {
    const auto picture = [](int width, int height, std::vector<std::pair<int, int>> clear) {
        platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(size_t{4} * width * height, 255)};
        for (const auto& [x, y] : clear) bitmap.pixels[4 * (size_t{1} * y * width + x) + 3] = 254;
        return bitmap;
    };
    struct Case {
        const char* what;
        platform::Bitmap picture;
        Cell interior;
    };
    // The 40 by 26 picture holds 6 by 4 whole squares, and taking one off all round leaves 4 by 2,
    // or 24 by 12 pixels. With the corner square spoilt, 5 columns of 4 rows (20 squares) beat 6
    // columns of 3 (18), so the interior starts at x = 12.
    for (const auto& [what, bitmap, interior] : std::vector<Case>{
             {"all opaque, with a ragged edge", picture(40, 26, {}), {6, 6, 24, 12, 0}},
             {"one pixel short of opaque in the top left square", picture(36, 24, {{5, 5}}), {12, 6, 18, 12, 0}},
             {"a seam down the middle", picture(72, 24, {{40, 0}, {40, 12}}), {6, 6, 24, 12, 0}},
             {"too small to keep anything", picture(12, 30, {}), {0, 0, 0, 0, 0}},
         }) {
        const Cell found = OpaqueInterior(bitmap, 6);
        EXPECT_EQ(std::tuple(found.x, found.y, found.width, found.height),
                  std::tuple(interior.x, interior.y, interior.width, interior.height))
            << what;
    }
}

}  // namespace
}  // namespace orvenda::atlas
