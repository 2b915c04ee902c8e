#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/assets.hpp"
#include "engine/batcher.hpp"
#include "engine/camera.hpp"
#include "engine/canvas.hpp"
#include "engine/damage.hpp"
#include "engine/painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using Space = EngineTest;

TEST_F(Space, CanvasGrowsOnTheLongerAxisUpToItsLimits) {
    for (const auto& [window, canvas] : {std::pair<platform::PixelSize, Vec2>{{1280, 720}, {1920, 1080}},
                                         {{2400, 1080}, {2400, 1080}},
                                         {{1024, 768}, {1920, 1440}},
                                         {{4000, 1080}, {2520, 1080}},
                                         {{960, 2000}, {1920, 1440}}}) {
        run.services.window->Resize(window);
        run.Frame();
        EXPECT_NEAR((root.Size() - canvas).Length(), 0, 0.01) << window.width << "x" << window.height;
    }
}

TEST_F(Space, WorldPositionGoesThroughAnchorsTurnsAndScales) {
    Node& parent = root.AddChild("Parent", place::At(anchor::kLeft, {420, 0}, {400, 200}));
    parent.rotation = 90;
    parent.SetScale(2);
    Node& child = parent.AddChild("Child", place::Centre({-92, 0}, {10, 10}));
    EXPECT_NEAR((child.WorldPosition() - Vec2{-5, 2}).Length(), 0, 1e-4);
    child.SetWorldPosition({1, 3});
    EXPECT_NEAR((child.WorldPosition() - Vec2{1, 3}).Length(), 0, 1e-4);
}

TEST_F(Space, NestedLayoutGroupsSettleInOneFrameWithoutInactiveChildren) {
    Node& column = root.AddChild("Column", place::At(anchor::kTop, {}, {500, 0}));
    column.Add<LayoutGroup>({.flow = LayoutGroup::Flow::Column, .spacing = 10, .fitsContent = true});
    Node& grid = column.AddChild("Grid", place::Centre({}, {200, 0}));
    grid.Add<LayoutGroup>({.flow = LayoutGroup::Flow::Grid, .fitsContent = true, .columns = 2});
    for (int i = 0; i < 5; ++i) grid.AddChild("Cell", place::Centre({}, {100, 50}));
    const Node& last = column.AddChild("Last", place::Centre({}, {100, 40}));
    run.Frame();
    grid.Child(0).SetActive(false);
    run.Frame();
    EXPECT_EQ(column.Height(), 150);
    EXPECT_EQ(last.LocalPosition(), Vec2(0, -130));
    EXPECT_EQ(grid.Child(4).LocalPosition(), Vec2(50, -25));
}

TEST(Damage, KeepsSmallChangesApartAndWhatStaysInOrderOut) {
    using platform::PixelRect;
    const auto shape = [](std::uint64_t key, int x, int y) { return Polygon{key, {x, y, 10, 10}}; };
    const std::vector<Polygon> before{shape(1, 0, 0), shape(2, 10, 10), shape(3, 500, 300), shape(4, 100, 100),
                                      shape(5, 900, 600)};
    struct Case {
        const char* change;
        std::vector<Polygon> after;
        std::vector<PixelRect> areas;
    };
    for (const auto& [change, after, areas] : std::vector<Case>{
             {"nothing", before, {}},
             {"two far apart",
              {shape(9, 0, 0), shape(2, 10, 10), shape(3, 500, 300), shape(4, 100, 100), shape(6, 900, 600)},
              {{0, 0, 10, 10}, {900, 600, 10, 10}}},
             {"one moved, one gone",
              {shape(1, 0, 0), shape(7, 20, 10), shape(3, 500, 300), shape(4, 100, 100)},
              {{10, 10, 20, 10}, {900, 600, 10, 10}}},
             {"one new in the middle",
              {shape(1, 0, 0), shape(2, 10, 10), shape(8, 700, 100), shape(3, 500, 300), shape(4, 100, 100),
               shape(5, 900, 600)},
              {{700, 100, 10, 10}}},
             {"two swapped",
              {shape(1, 0, 0), shape(3, 500, 300), shape(2, 10, 10), shape(4, 100, 100), shape(5, 900, 600)},
              {{500, 300, 10, 10}}},
         }) {
        Damage damage;
        damage.Compare(before, after, {1000, 700});
        EXPECT_THAT(std::vector(damage.Areas().begin(), damage.Areas().end()),
                    testing::UnorderedElementsAreArray(areas))
            << change;
        EXPECT_FALSE(damage.IsWhole()) << change;
    }
}

/// Given what each polygon is a copy of, the copies that come in the order of what they came from are kept, whatever
/// their keys, and nothing else.
TEST(Damage, KeepsTheCopiesThatComeInOrder) {
    using platform::PixelRect;
    // Far enough apart that no two areas merge.
    const auto shape = [](std::uint64_t key, int i) { return Polygon{key, {300 * i, 300 * (i % 2), 10, 10}}; };
    const std::vector<Polygon> before{shape(1, 0), shape(2, 1), shape(3, 2), shape(4, 3)};
    struct Case {
        const char* copies;
        std::vector<std::int32_t> copyOf;
        std::vector<PixelRect> areas;
    };
    // After: the same shapes in place, though with other keys, so that only the copies tell what is kept.
    const std::vector<Polygon> after{shape(11, 0), shape(12, 1), shape(13, 2), shape(14, 3)};
    for (const auto& [copies, copyOf, areas] : std::vector<Case>{
             {"all in order", {0, 1, 2, 3}, {}},
             {"one painted afresh", {0, -1, 2, 3}, {{300, 300, 10, 10}}},
             {"two out of order", {0, 2, 1, 3}, {{300, 300, 10, 10}, {600, 0, 10, 10}}},
             {"one twice", {0, 1, 1, 3}, {{600, 0, 10, 10}}},
             {"one of nothing there", {0, 1, 2, 4}, {{900, 300, 10, 10}}},
         }) {
        Damage damage;
        damage.Compare(before, after, {1000, 700}, copyOf);
        EXPECT_THAT(std::vector(damage.Areas().begin(), damage.Areas().end()),
                    testing::UnorderedElementsAreArray(areas))
            << copies;
    }
}

/// When as many polygons do not come as went, each is paired with one that is the same, wherever it lies.
TEST(Damage, PairsPolygonsThatAreTheSameWhereverTheyLie) {
    using platform::PixelRect;
    const auto shape = [](std::uint64_t key, int x, int y) { return Polygon{key, {x, y, 10, 10}}; };
    struct Case {
        const char* change;
        std::vector<Polygon> before, after;
        std::vector<PixelRect> areas;
    };
    for (const auto& [change, before, after, areas] : std::vector<Case>{
             // Its key stands for its corners, but it is kept only where it is the same in all.
             {"one of the same key elsewhere",
              {shape(1, 0, 0), shape(2, 10, 10), shape(4, 100, 100), shape(5, 900, 600)},
              {shape(1, 0, 0), shape(8, 700, 100), shape(2, 10, 10), shape(4, 300, 300), shape(5, 900, 600)},
              {{700, 100, 10, 10}, {100, 100, 10, 10}, {300, 300, 10, 10}}},
             // Keys that share a place in a table of keys, the one found first taken before the other is looked for.
             {"two swapped, whose keys differ by 16",
              {shape(1, 0, 0), shape(17, 500, 300), shape(3, 100, 100)},
              {shape(17, 500, 300), shape(1, 0, 0), shape(8, 700, 100), shape(3, 100, 100)},
              {{500, 300, 10, 10}, {700, 100, 10, 10}}},
         }) {
        Damage damage;
        damage.Compare(before, after, {1000, 700});
        EXPECT_THAT(std::vector(damage.Areas().begin(), damage.Areas().end()),
                    testing::UnorderedElementsAreArray(areas))
            << change;
    }
}

TEST(Damage, LeavesOutWhatAKeptOpaqueShapeAboveHides) {
    using platform::PixelRect;
    const Polygon cover{7, {40, 40, 220, 220}, {50, 50, 200, 200}};
    const auto changing = [](std::uint64_t key) { return Polygon{key, {0, 0, 300, 300}, {}}; };
    const std::vector<PixelRect> around{{0, 0, 300, 50}, {0, 250, 300, 50}, {0, 50, 50, 200}, {250, 50, 50, 200}};
    const Polygon moved{7, {41, 40, 220, 220}, {51, 50, 200, 200}};
    const Polygon elsewhere{8, {600, 400, 100, 100}, {600, 400, 100, 100}};
    struct Case {
        const char* change;
        std::vector<Polygon> before, after;
        std::vector<PixelRect> areas;
    };
    for (const auto& [change, before, after, areas] : std::vector<Case>{
             {"under it", {changing(1), cover}, {changing(2), cover}, around},
             {"under it, with another above elsewhere",
              {changing(1), elsewhere, cover},
              {changing(2), elsewhere, cover},
              around},
             {"gone from under it", {changing(1), cover}, {cover}, around},
             {"over it", {cover, changing(1)}, {cover, changing(2)}, {{0, 0, 300, 300}}},
             {"under it as it moves", {changing(1), cover}, {changing(2), moved}, {{0, 0, 300, 300}}},
         }) {
        Damage damage;
        damage.Compare(before, after, {1000, 700});
        EXPECT_THAT(std::vector(damage.Areas().begin(), damage.Areas().end()),
                    testing::UnorderedElementsAreArray(areas))
            << change;
    }
}

/// A change that reaches most of the window is drawn whole, however little of it is found first; what the kept
/// polygons above hide of it counts against it.
TEST(Damage, IsWholeWhereAChangeLeftUncoveredReachesMostOfTheWindow) {
    using platform::PixelRect;
    const auto backdrop = [](std::uint64_t key) { return Polygon{key, {-50, -50, 1100, 800}, {}}; };
    const auto panel = [](PixelRect cover) { return Polygon{7, cover, cover}; };
    const Polygon hidesMost = panel({100, 100, 800, 500}), hidesLittle = panel({300, 200, 400, 300});
    const Polygon small{9, {980, 0, 10, 10}, {}};
    struct Case {
        const char* change;
        std::vector<Polygon> before, after;
        std::vector<PixelRect> areas;  ///< None when whole.
    };
    for (const auto& [change, before, after, areas] : std::vector<Case>{
             {"a backdrop that fades", {backdrop(1), small}, {backdrop(2), small}, {}},
             {"a backdrop that comes", {small}, {backdrop(2), small}, {}},
             {"a backdrop that fades under a panel that hides most of it",
              {backdrop(1), hidesMost},
              {backdrop(2), hidesMost},
              {{0, 0, 1000, 100}, {0, 600, 1000, 100}, {0, 100, 100, 500}, {900, 100, 100, 500}}},
             {"a backdrop that fades under a panel that hides little of it",
              {backdrop(1), hidesLittle},
              {backdrop(2), hidesLittle},
              {}},
         }) {
        const auto wide = [](const std::vector<Polygon>& polygons) {
            std::vector<std::uint32_t> wide;
            for (size_t i = 0; i < polygons.size(); ++i) {
                if (polygons[i].bounds.width >= Damage::WideFrom({1000, 700}))
                    wide.push_back(static_cast<std::uint32_t>(i));
            }
            return wide;
        };
        const std::vector<std::uint32_t> wideBefore = wide(before), wideAfter = wide(after);
        Damage damage;
        damage.Compare(before, after, {1000, 700}, {}, wideBefore, wideAfter);
        EXPECT_EQ(damage.IsWhole(), areas.empty()) << change;
        if (!areas.empty()) {
            EXPECT_THAT(std::vector(damage.Areas().begin(), damage.Areas().end()),
                        testing::UnorderedElementsAreArray(areas))
                << change;
        }
    }
}

/// A quad's digest stands for every number of its call and its page, bit for bit.
TEST(PaintLog, TellsQuadsApartByEachOfTheirNumbers) {
    // Only their addresses are taken.
    alignas(Page) const std::array<std::byte, 2 * sizeof(Page)> pages{};
    const auto* a = reinterpret_cast<const Page*>(pages.data());
    const auto* b = reinterpret_cast<const Page*>(pages.data() + sizeof(Page));
    const Rect rect{{0, 0}, {10, 20}}, uv{{0, 0}, {0.5F, 1}}, opaque{{0.1F, 0.1F}, {0.4F, 0.9F}};
    const Color color{1, 0.5F, 0.25F, 1};
    const std::uint64_t base = DigestOf(a, rect, uv, color, opaque);
    EXPECT_EQ(DigestOf(a, rect, uv, color, opaque), base);
    for (const auto& [change, digest] : std::vector<std::pair<const char*, std::uint64_t>>{
             {"page", DigestOf(b, rect, uv, color, opaque)},
             {"plain colour", DigestOf(nullptr, rect, uv, color, opaque)},
             {"rectangle", DigestOf(a, {{0, 0}, {10, 21}}, uv, color, opaque)},
             {"texture coordinates", DigestOf(a, rect, {{0, 0}, {0.5F, 0.999F}}, color, opaque)},
             {"texture coordinates' start", DigestOf(a, rect, {{0.001F, 0}, {0.5F, 1}}, color, opaque)},
             {"colour", DigestOf(a, rect, uv, {1, 0.5F, 0.25F, 0.99F}, opaque)},
             {"red", DigestOf(a, rect, uv, {0.99F, 0.5F, 0.25F, 1}, opaque)},
             {"rectangle turned about", DigestOf(a, {{10, 20}, {0, 0}}, uv, color, opaque)},
             {"opaque part", DigestOf(a, rect, uv, color, {})},
             {"a zero's sign", DigestOf(a, {{-0.F, 0}, {10, 20}}, uv, color, opaque)},
         }) {
        EXPECT_NE(digest, base) << change;
    }
}

/// A polygon's key stands for every byte of its corners, for their order, and for how it is drawn.
TEST(PolygonKey, TellsPolygonsApartByEachByteAndTheOrderOfTheirCorners) {
    const std::array<platform::Vertex, 5> corners{{{10, 20, 255, 128, 64, 255, 0, 0},
                                                   {110, 20, 255, 128, 64, 255, 1, 0},
                                                   {110, 70, 255, 128, 64, 255, 1, 1},
                                                   {10, 70, 255, 128, 64, 255, 0, 1},
                                                   {5, 45, 255, 128, 64, 255, 0, 0.5F}}};
    // A quad's corners are a whole number of the pairs of words that the key takes in; three's and five's are not.
    for (const size_t count : {3, 4, 5}) {
        const std::span polygon = std::span{corners}.first(count);
        const std::uint64_t base = KeyOf(7, false, polygon);
        EXPECT_EQ(KeyOf(7, false, polygon), base);
        for (size_t byte = 0; byte < polygon.size_bytes(); ++byte) {
            auto changed = corners;
            reinterpret_cast<unsigned char*>(changed.data())[byte] ^= 1;
            EXPECT_NE(KeyOf(7, false, std::span{changed}.first(count)), base) << count << " corners, byte " << byte;
        }
        EXPECT_NE(KeyOf(8, false, polygon), base) << count << " corners: revision";
        EXPECT_NE(KeyOf(7, true, polygon), base) << count << " corners: blending";
    }
    const std::span quad = std::span{corners}.first(4);
    const std::uint64_t base = KeyOf(7, false, quad);
    const std::array<platform::Vertex, 4> turned{quad[2], quad[3], quad[0], quad[1]};
    const std::array<platform::Vertex, 4> withZeros{quad[0], quad[1], quad[2], {}};
    EXPECT_NE(KeyOf(7, false, turned), base) << "corners turned about";
    // Of eight corners, each half is a whole number of the words that the key takes in.
    std::array<platform::Vertex, 8> eight{};
    std::ranges::copy(quad, eight.begin());
    std::ranges::copy(turned, eight.begin() + 4);
    std::array<platform::Vertex, 8> halvesSwapped{};
    std::ranges::copy(turned, halvesSwapped.begin());
    std::ranges::copy(quad, halvesSwapped.begin() + 4);
    EXPECT_NE(KeyOf(7, false, halvesSwapped), KeyOf(7, false, eight)) << "halves changing places";
    EXPECT_NE(KeyOf(7, false, quad.first(3)), KeyOf(7, false, withZeros)) << "a corner of zeros";
}

/// A turn without masks that comes first in a picture, as the bars beside the canvas do when nothing else paints, keeps
/// its masks within the planes of its own picture, where the next picture looks them up.
TEST(PaintLog, KeepsEachTurnsMasksWithinItsOwnPicture) {
    const std::array masks{HalfPlane{{1, 0}, -100}, HalfPlane{{-1, 0}, -100}};
    const int masked = 0, bare = 0;
    std::array<PaintLog, 3> logs;
    Replay replay;
    for (size_t picture = 0; picture < logs.size(); ++picture) {
        replay.Begin(logs[picture], picture > 0 ? &logs[picture - 1] : nullptr);
        if (picture == 0) {
            replay.Step(&masked, {}, 1, masks);
            replay.Quad(nullptr, {{0, 0}, {1, 1}}, {}, kWhite, {});
            replay.Made(0, 1);
        }
        replay.Step(&bare, {}, 1, {});
        replay.Quad(nullptr, {{0, 0}, {1, 1}}, {}, kWhite, {});
        replay.Made(0, 1);
        for (const PaintLog::Step& step : logs[picture].steps) {
            EXPECT_LE(step.firstPlane + step.planeCount, logs[picture].planes.size()) << "picture " << picture;
        }
    }
}

class Drawing : public testing::Test {
protected:
    Drawing() { run.Start(); }

    static Image& AddImage(Node& parent, Vec2 position, Image::Setup setup) {
        return parent.AddChild("Image", place::Centre(position, {200, 200})).Add<Image>(std::move(setup));
    }
    static Sprite Plain(std::uint8_t red, std::uint8_t green) { return MakeSprite({1, 1, {red, green, 0, 255}}); }

    /// For each point of the canvas the stronger of red and green there, or a dot for black.
    std::string ColoursAt(const std::vector<Vec2>& points) {
        run.Frame();
        const platform::Bitmap shot = run.GetEngine().Screenshot();
        std::string colours;
        for (const Vec2 point : points) {
            const Vec2 at = Camera::CanvasToScreen()(point);
            const auto* pixel = &shot.pixels[4 * (static_cast<size_t>(at.y) * shot.width + static_cast<size_t>(at.x))];
            colours += pixel[0] > pixel[1] ? 'r' : pixel[1] > 0 ? 'g' : '.';
        }
        return colours;
    }

    /// Whether what the window keeps is what drawing the whole picture gives. Drawing it whole, this starts the next
    /// frame afresh.
    testing::AssertionResult KeepsTheWholePicture() {
        const platform::Bitmap kept = run.services.window->ReadPixels();
        const platform::Bitmap whole = run.GetEngine().Screenshot();
        if (kept.pixels.size() != whole.pixels.size()) return testing::AssertionFailure() << "of another size";
        const auto differs = std::ranges::mismatch(kept.pixels, whole.pixels).in1;
        if (differs == kept.pixels.end()) return testing::AssertionSuccess();
        const auto pixel = (differs - kept.pixels.begin()) / 4;
        return testing::AssertionFailure()
               << "differs first at (" << pixel % kept.width << ", " << pixel / kept.width << ")";
    }

    driver::Run run{{.size = {480, 270}, .isSeen = true}};
};

TEST_F(Drawing, SharesDrawCallsWithoutChangingWhatLiesOnTop) {
    Node& root = Scenes::Current().Survivors();
    const Sprite red = Plain(255, 0), green = Plain(0, 255);
    for (const int x : {-600, 0, 600}) {
        AddImage(root, {x, 0}, {.sprite = red});
        AddImage(root, {x + 100, 0}, {.sprite = green});
    }
    Image& top = AddImage(root, {200, 0}, {.sprite = red});
    EXPECT_EQ(ColoursAt({{-650, 0}, {-550, 0}, {50, 0}, {150, 0}, {650, 0}}), "rggrg");
    EXPECT_EQ(run.GetEngine().DrawCalls(), 3);

    EXPECT_FALSE(run.GetEngine().Render()) << "nothing has changed since the screenshot";
    top.color.a = 0.5F;
    EXPECT_TRUE(run.GetEngine().Render());
}

/// A shape shares the draw call of what it lies over, whatever lies just beside it in a later call.
TEST_F(Drawing, WhatLiesJustBesideSplitsNoDrawCall) {
    Node& root = Scenes::Current().Survivors();
    const Sprite red = Plain(255, 0), green = Plain(0, 255);
    AddImage(root, {-300, 0}, {.sprite = red});
    AddImage(root, {-80, 0}, {.sprite = green});
    AddImage(root, {-300, 0}, {.sprite = red});
    EXPECT_EQ(ColoursAt({{-300, 0}, {-80, 0}}), "rg");
    EXPECT_EQ(run.GetEngine().DrawCalls(), 2);
}

/// A shape joins the earliest call of its page and blending that lies under nothing it covers, however many calls of
/// that page come before.
TEST_F(Drawing, JoinsTheEarliestCallOfItsPageThatLiesUnderNothing) {
    Node& root = Scenes::Current().Survivors();
    const Sprite red = Plain(255, 0), green = Plain(0, 255);
    for (int layer = 0; layer < 5; ++layer) AddImage(root, {-600, 0}, {.sprite = layer % 2 == 0 ? red : green});
    AddImage(root, {300, 0}, {.sprite = green});                  // Joins the first green call,
    AddImage(root, {300, 0}, {.sprite = red});                    // the second red,
    AddImage(root, {300, 0}, {.sprite = green});                  // the second green.
    AddImage(root, {600, 0}, {.sprite = red, .additive = true});  // Blends otherwise, so comes last on its own.
    EXPECT_EQ(ColoursAt({{-600, 0}, {300, 0}}), "rg");
    EXPECT_EQ(run.GetEngine().DrawCalls(), 6);
}

TEST_F(Drawing, PastManyDrawCallsWhatLiesOnTopStaysOnTop) {
    Node& root = Scenes::Current().Survivors();
    std::vector<Sprite> pages;
    for (int i = 0; i < 128; ++i) {
        pages.push_back(Plain(static_cast<std::uint8_t>(i), 0));
        for (int copy = 0; copy < 2; ++copy) {  // The second joins the first's call.
            AddImage(root, {-900.F + 6 * static_cast<float>(i), -500}, {.sprite = pages.back()}).GetNode().sizeDelta = {
                4, 4};
        }
    }
    const Sprite red = Plain(255, 0), green = Plain(0, 255);
    AddImage(root, {300, 0}, {.sprite = red});
    AddImage(root, {300, 0}, {.sprite = green});
    AddImage(root, {300, 0}, {.sprite = red});
    AddImage(root, {600, 300}, {.sprite = pages.front()});  // Still finds the first call of its page, under nothing.
    EXPECT_EQ(ColoursAt({{300, 0}}), "r");
    EXPECT_EQ(run.GetEngine().DrawCalls(), 131);
}

TEST_F(Drawing, FillsAndMasksCutThePicture) {
    Node& frame = Scenes::Current().Survivors().AddChild("Frame", place::Centre({}, {200, 200}));
    Image& image = AddImage(frame, {}, {.sprite = Plain(255, 0)});
    const std::vector<Vec2> clockwiseFromTopRight{{50, 50}, {50, -50}, {-50, -50}, {-50, 50}};
    using enum Image::Fill;
    for (const auto& [fill, amount, seen] : {std::tuple{Clockwise, 0.75F, "rrr."},
                                             {Anticlockwise, 0.25F, "...r"},
                                             {FromLeft, 0.5F, "..rr"},
                                             {FromTop, 0.5F, "r..r"}}) {
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_EQ(ColoursAt(clockwiseFromTopRight), seen);
    }
    image.fill = Whole;
    frame.Add<Mask>(Mask::Shape::Round);
    frame.scale.x = -1;
    EXPECT_EQ(ColoursAt({{85, 0}, {85, 85}}), "r.");
}

/// A small scene in which something moves, appears, vanishes, fades, turns, is masked and passes under a plate that
/// hides it, drawn as the program does: each frame only where it differs from the last, and painted copying from the
/// last picture what paints as it did. Something still under a mask that changes, a fill that grows and a colour
/// that changes each paint their quads in the same place as before.
TEST_F(Drawing, DrawingInPartComesOutAsTheWholePicture) {
    Node& root = Scenes::Current().Survivors();
    const Sprite shaded = MakeSprite({2, 2, {255, 40, 0, 255, 0, 200, 90, 160, 30, 60, 250, 255, 250, 250, 0, 90}});
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});  // Hides the cleared window.
    for (int i = 0; i < 6; ++i) AddImage(root, {-700.F + 280 * i, 300}, {.sprite = Plain(40, 40)});  // Still.
    Image& mover = AddImage(root, {-800, 0}, {.sprite = shaded});
    Image& blinker = AddImage(root, {0, -300}, {.sprite = shaded});
    Node& fader = root.AddChild("Fader", place::Centre({400, -250}, {300, 300}));
    auto& group = fader.Add<CanvasGroup>(1.F);
    AddImage(fader, {}, {.sprite = shaded});
    Image& turner = AddImage(root, {-400, -250}, {.sprite = shaded, .additive = true});
    Node& window = root.AddChild("Window", place::Centre({600, 100}, {260, 260}));
    window.Add<Mask>(Mask::Shape::Round);
    Image& masked = AddImage(window, {}, {.sprite = shaded});
    Node& porthole = root.AddChild("Porthole", place::Centre({-700, -300}, {200, 200}));
    porthole.Add<Mask>(Mask::Shape::Round);
    AddImage(porthole, {}, {.sprite = shaded});
    Image& filled = AddImage(root, {250, 300}, {.sprite = shaded, .fill = Image::Fill::Clockwise});
    Image& tinted = AddImage(root, {-100, 300}, {.sprite = shaded});
    // Still words, and later more that lie half on a plate drawn between them: their glyphs on it come in a call of
    // their own, the others join the call of the first words, so that a text copies its glyphs from two calls.
    root.AddChild("Words", place::Centre({-700, 150}, {300, 80})).Add<Text>(TextStyle{.size = 40}, "Still");
    // A plate that hides some of what moves under it, with a light that blinks on it.
    root.AddChild("Plate", place::Centre({-250, -150}, {520, 300})).Add<Image>({.sprite = Plain(200, 30)});
    AddImage(root, {-500, -50}, {.sprite = Plain(0, 120)});  // Still, over the plate's corner.
    root.AddChild("Across", place::Centre({-560, -250}, {400, 80})).Add<Text>(TextStyle{.size = 40}, "abcdefgh");
    Image& light = AddImage(root, {-250, -150}, {.sprite = shaded});
    light.GetNode().sizeDelta = {60, 60};

    int partFrames = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        mover.GetNode().SetLocalPosition({-800.F + 27.3F * frame, 13.7F * std::sin(frame * 0.4F)});
        blinker.GetNode().SetActive(frame % 7 < 4);
        group.alpha = 0.5F + 0.5F * std::cos(frame * 0.3F);
        turner.GetNode().rotation = 7.9F * frame;
        masked.GetNode().SetLocalPosition({140 * std::cos(frame * 0.25F), 90 * std::sin(frame * 0.5F)});
        light.GetNode().SetActive(frame % 5 < 2);
        porthole.sizeDelta = Vec2{200, 200} * (0.6F + 0.4F * std::cos(frame * 0.2F));
        filled.fillAmount = static_cast<float>(frame % 12) / 12;
        tinted.color = {1, 0.5F + 0.5F * std::sin(frame * 0.7F), 1, 1};
        if (frame % 10 == 0) AddImage(root, {-300.F + 20 * frame, 0}, {.sprite = shaded});
        run.Frame();
        ASSERT_TRUE(run.GetEngine().Render());
        if (run.GetEngine().DrawnShare() < 1) ++partFrames;
        if (frame % 6 != 0) continue;

        const platform::Bitmap kept = run.services.window->ReadPixels();
        const platform::Bitmap whole = run.GetEngine().Screenshot();
        ASSERT_EQ(kept.pixels.size(), whole.pixels.size());
        EXPECT_EQ(std::ranges::mismatch(kept.pixels, whole.pixels).in1 - kept.pixels.begin(), kept.pixels.size())
            << "frame " << frame;
    }
    EXPECT_GT(partFrames, 40) << "most frames change a small part of the window";
    EXPECT_FALSE(run.GetEngine().Render()) << "nothing has changed";
}

/// Something goes round under each edge of a cover of each kind: what the cover is sure to hide may be left as it was,
/// and all else must come out as the whole picture would.
TEST_F(Drawing, DrawingInPartLeavesAsItWasOnlyWhatACoverHides) {
    Node& root = Scenes::Current().Survivors();
    const auto picture = [](int width, int height, const auto& isOpaque) {
        platform::Bitmap bitmap{width, height};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t alpha = isOpaque(x, y) ? 255 : 0;
                bitmap.pixels.insert(bitmap.pixels.end(), {200, 30, 0, alpha});
            }
        }
        return bitmap;
    };
    const auto claiming = [](const Sprite& sprite, Rect opaque, Insets slice = {}) {
        Picture claimed = *sprite;
        claimed.opaque = opaque;
        claimed.slice = slice;
        return std::make_shared<const Picture>(std::move(claimed));
    };
    const Sprite plate = Plain(200, 30);
    const Sprite topHalf =
        claiming(MakeSprite(picture(4, 8, [](int, int y) { return y < 4; })), {{0, 0}, {1, 3.F / 8}});
    // Opaque but for a hole in the middle, and sliced so that the hole stretches.
    const Sprite frame =
        claiming(MakeSprite(picture(8, 8, [](int x, int y) { return x < 3 || x > 4 || y < 3 || y > 4; })),
                 {{0, 0}, {1, 2.F / 8}}, {3, 3, 3, 3});
    const Sprite onSheet = MakeSprites({picture(4, 4, [](int, int) { return true; })})[0];
    const Sprite textureless = std::make_shared<const Picture>(
        Picture{.page = std::make_shared<Page>(), .size = {1, 1}, .opaque = {{0, 0}, {1, 1}}});

    const auto cover = [](Node& parent, Image::Setup setup) -> Node& {
        Node& node = parent.AddChild("Cover", place::Centre({}, {600, 400}));
        node.Add<Image>(std::move(setup));
        return node;
    };
    struct Case {
        const char* kind;
        std::function<void(Node&)> make;
    };
    run.Wait(1);  // Pages filled meanwhile have the window drawn whole.
    for (const auto& [kind, make] : std::vector<Case>{
             {"plain", [&](Node& stage) { cover(stage, {.sprite = plate}); }},
             // Its left and top edges lie past a pixel's centre, its right and bottom short of one: the pixels there
             // are not its own.
             {"with its edges between pixels",
              [&](Node& stage) {
                  cover(stage, {.sprite = plate}).sizeDelta = {602.4F, 402.4F};
              }},
             {"faded", [&](Node& stage) { cover(stage, {.sprite = plate, .color = kWhite.WithAlpha(0.6F)}); }},
             {"adding light", [&](Node& stage) { cover(stage, {.sprite = plate, .additive = true}); }},
             {"turned", [&](Node& stage) { cover(stage, {.sprite = plate}).rotation = 30; }},
             {"long, and turned by a hair",
              [&](Node& stage) {
                  Node& node = cover(stage, {.sprite = plate});
                  node.sizeDelta.x = 4e6F;
                  node.rotation = 5e-4F;
              }},
             {"filled from the left to half",
              [&](Node& stage) { cover(stage, {.sprite = plate, .fill = Image::Fill::FromLeft, .fillAmount = 0.5F}); }},
             {"in a round window",
              [&](Node& stage) {
                  Node& window = stage.AddChild("Window", place::Centre({}, {500, 500}));
                  window.Add<Mask>(Mask::Shape::Round);
                  cover(window, {.sprite = plate});
              }},
             {"opaque in its top half", [&](Node& stage) { cover(stage, {.sprite = topHalf}); }},
             {"a sliced frame", [&](Node& stage) { cover(stage, {.sprite = frame, .sliceScale = 20}); }},
             {"stretched from a shared page", [&](Node& stage) { cover(stage, {.sprite = onSheet}); }},
             // Round, with the square within it that the art's own index claims, where the mover passes its corners.
             {"from the art", [&](Node& stage) { cover(stage, {.sprite = Art("kit/chip_gold")}); }},
             {"without its texture", [&](Node& stage) { cover(stage, {.sprite = textureless}); }},
         }) {
        Node& stage = root.AddChild("Stage", place::Fill());
        Image& mover = AddImage(stage, {}, {.sprite = Plain(0, 200)});
        make(stage);
        int partFrames = 0;
        for (int frame = 0; frame < 18; ++frame) {
            mover.GetNode().SetLocalPosition({300 * std::cos(frame * 0.35F), 200 * std::sin(frame * 0.35F)});
            run.Frame();
            run.GetEngine().Render();
            if (run.GetEngine().DrawnShare() < 1) ++partFrames;
            const platform::Bitmap kept = run.services.window->ReadPixels();
            const platform::Bitmap whole = run.GetEngine().Screenshot();
            ASSERT_EQ(kept.pixels.size(), whole.pixels.size());
            EXPECT_EQ(std::ranges::mismatch(kept.pixels, whole.pixels).in1 - kept.pixels.begin(), kept.pixels.size())
                << kind << ", frame " << frame;
        }
        EXPECT_GT(partFrames, 12) << kind;
        stage.Destroy();
    }
}

/// What changes wholly under an opaque cover is not drawn again, and what changes partly under one only beside it.
TEST_F(Drawing, DrawingInPartLeavesOutWhatACoverHides) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    platform::Bitmap opaque{32, 32};
    opaque.pixels.assign(4 * 32 * 32, 255);
    struct Case {
        const char* kind;
        Sprite sprite;
    };
    const Sprite green = Plain(0, 200);
    const std::vector<Case> cases{{"plain colour", nullptr},
                                  {"a picture", Plain(200, 30)},
                                  {"a picture on a shared page", MakeSprites({opaque})[0]}};
    run.Wait(1);  // Pages filled meanwhile have the window drawn whole.
    for (const auto& [kind, sprite] : cases) {
        Node& stage = root.AddChild("Stage", place::Fill());
        Image& mover = AddImage(stage, {}, {.sprite = green});
        Image& cover = AddImage(stage, {}, {.sprite = sprite});
        cover.GetNode().sizeDelta = {800, 600};
        // The share of the window drawn as the mover goes from one place to another, with the cover faded or not.
        const auto drawn = [&](Vec2 from, Vec2 to, float alpha) {
            cover.color.a = alpha;
            mover.GetNode().SetLocalPosition(from);
            run.Frame();
            run.GetEngine().Render();
            mover.GetNode().SetLocalPosition(to);
            run.Frame();
            run.GetEngine().Render();
            const float share = run.GetEngine().DrawnShare();
            EXPECT_TRUE(KeepsTheWholePicture()) << kind;
            return share;
        };
        EXPECT_GT(drawn({-100, 0}, {100, 0}, 0.99F), 0) << kind;
        EXPECT_EQ(drawn({-100, 0}, {100, 0}, 1), 0) << kind << ": wholly under it";
        const float beside = drawn({-400, 0}, {-380, 0}, 0.99F);
        EXPECT_LT(drawn({-400, 0}, {-380, 0}, 1), beside * 0.6F) << kind << ": half under it";
        stage.Destroy();
    }
}

/// Of many areas drawn at once, each gets what reaches only its last rows or columns, wherever they fall in the window.
TEST_F(Drawing, DrawingInPartDrawsWhatReachesOnlyTheEdgeOfAnArea) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    std::vector<Image*> changing;
    for (int i = 0; i < 4; ++i) {
        // Each a pixel further down and to the right than the one before, and apart from the others.
        const Vec2 at{(i % 2 == 0 ? -600.F : 600.F) + 4.F * i, (i < 2 ? 300.F : -250.F) - 4.F * i};
        changing.push_back(&AddImage(root, at, {.sprite = Plain(200, 0)}));
        // Faded, so that it hides nothing, and over the other by two pixels below it and to its right.
        AddImage(root, at + Vec2{0, -192}, {.sprite = Plain(0, 200)}).color.a = 0.5F;
        AddImage(root, at + Vec2{192, 0}, {.sprite = Plain(0, 200)}).color.a = 0.5F;
    }
    run.Wait(1);  // Pages filled meanwhile have the window drawn whole.
    run.GetEngine().Render();
    for (int frame = 0; frame < 2; ++frame) {
        for (Image* image : changing) image->color.g = frame == 0 ? 0.5F : 1.F;
        run.Frame();
        run.GetEngine().Render();
        EXPECT_LT(run.GetEngine().DrawnShare(), 0.2F) << "frame " << frame;
        EXPECT_TRUE(KeepsTheWholePicture()) << "frame " << frame;
    }
}

/// A page written or given back changes what the polygons that use it show, though they stay as they were.
TEST_F(Drawing, APageWrittenOrGivenBackIsDrawnAgainWhereItShows) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    AddImage(root, {-600, 0}, {.sprite = Plain(40, 40)});
    struct Case {
        const char* change;
        std::function<void(Page&)> make;
    };
    std::vector<Sprite> shown;  // Kept to the end, so that no page goes meanwhile.
    run.Wait(1);                // Until the art has settled.
    for (const auto& [change, make] : std::vector<Case>{
             {"patched",
              [](Page& page) {
                  page.Patch(1, 0, {1, 2, {0, 220, 0, 255, 0, 220, 0, 255}});
              }},
             {"uploaded anew",
              [](Page& page) {
                  page.Upload({1, 1, {0, 220, 0, 255}});
              }},
             {"given back", [](Page& page) { page.Release(); }},
         }) {
        const Sprite& sprite = shown.emplace_back(MakeSprite({2, 2, std::vector<std::uint8_t>(16, 200)}));
        Node& node = AddImage(root, {}, {.sprite = sprite}).GetNode();
        run.Frame();
        run.GetEngine().Render();
        run.Frame();
        ASSERT_FALSE(run.GetEngine().Render()) << change << ": still";
        make(*sprite->page);
        run.Frame();
        run.GetEngine().Render();
        EXPECT_TRUE(KeepsTheWholePicture()) << change;
        node.Destroy();
    }
}

/// The window grows after the picture is batched for its old size, which is then drawn whole in it, reaching past the
/// old edges; the next picture, batched for the new size, must not be drawn in part over that one.
TEST_F(Drawing, APictureOfTheSizeBeforeIsNotDrawnOverInPart) {
    Node& root = Scenes::Current().Survivors();
    Node& bar = AddImage(root, {2000, 0}, {.sprite = Plain(200, 0)}).GetNode();
    bar.sizeDelta = {4000, 40};
    AddImage(root, {-300, 0}, {.sprite = Plain(0, 200)});  // Still, and painted again for the new size.
    run.Wait(1);                                           // Pages filled meanwhile have the window drawn whole.
    run.GetEngine().Render();
    run.services.window->Resize({640, 360});
    EXPECT_TRUE(run.GetEngine().Render());
    bar.SetActive(false);
    run.Frame();
    EXPECT_TRUE(run.GetEngine().Render());
    EXPECT_TRUE(KeepsTheWholePicture());
}

/// A list trusts the copies that it took from another only while that one holds what they were taken from.
TEST_F(Drawing, AListTrustsItsCopiesOnlyWhileTheirListIsAsItWas) {
    run.Frame();
    const auto square = [](float left) {
        return std::array<Corner, 4>{{{{left, 0}, {}, kWhite},
                                      {{left + 100, 0}, {}, kWhite},
                                      {{left + 100, 100}, {}, kWhite},
                                      {{left, 100}, {}, kWhite}}};
    };
    Batcher batcher;
    DrawList first, second;
    batcher.Begin(first, second);
    batcher.Add(nullptr, false, square(0));
    batcher.End();
    batcher.Begin(second, first);
    batcher.Repeat(nullptr, false, 0);
    batcher.End();
    EXPECT_TRUE(second.LooksLike(first));
    batcher.Begin(first, second);  // Painted again, otherwise.
    batcher.Add(nullptr, false, square(200));
    batcher.End();
    EXPECT_FALSE(second.LooksLike(first));
}

/// The last holder of a downloaded picture lets it go while the picture before is still: the page goes with it, and
/// comparing the next picture with that one must not read it.
TEST_F(Drawing, APageThatGoesIsNotReadAgain) {
    Node& root = Scenes::Current().Survivors();
    AddImage(root, {-300, 0}, {.sprite = Plain(0, 200)});
    Node& avatar = AddImage(root, {300, 0}, {.sprite = Plain(200, 0)}).GetNode();
    run.Wait(1);  // Pages filled meanwhile have the window drawn whole.
    run.GetEngine().Render();
    run.Frame();
    ASSERT_FALSE(run.GetEngine().Render()) << "still";
    avatar.Destroy();
    run.Frame();
    EXPECT_TRUE(run.GetEngine().Render());
    EXPECT_LT(run.GetEngine().DrawnShare(), 1);
    EXPECT_TRUE(KeepsTheWholePicture());
}

/// A page written, given back or filled again changes only what shows it, and so does a new picture in the place of
/// one that has gone; each frame still comes out as the whole picture.
TEST_F(Drawing, APageThatChangesRedrawsOnlyWhatShowsIt) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    for (int i = 0; i < 4; ++i) AddImage(root, {-700.F + 450 * i, 350}, {.sprite = Plain(40, 40)});
    const Sprite changing = Plain(200, 0);
    AddImage(root, {-500, -200}, {.sprite = changing}).GetNode().sizeDelta = {100, 100};
    Image& replaced = AddImage(root, {0, -200}, {.sprite = Plain(0, 200)});
    replaced.GetNode().sizeDelta = {100, 100};
    auto& text = root.AddChild("Words", place::Centre({500, -200}, {400, 100})).Add<Text>(TextStyle{.size = 40}, "ab");
    run.Wait(1);  // Pages filled meanwhile have the window drawn whole.
    run.GetEngine().Render();

    struct Case {
        const char* change;
        std::function<void()> make;
    };
    for (const auto& [change, make] : std::vector<Case>{
             {"written",
              [&] {
                  changing->page->Patch(0, 0, {1, 1, {0, 0, 250, 255}});
              }},
             {"given back", [&] { changing->page->Release(); }},
             {"filled again",
              [&] {
                  changing->page->Upload({1, 1, {250, 250, 0, 255}});
              }},
             {"new in the place of one gone",
              [&] {
                  replaced.sprite = nullptr;  // Its page goes first, so that the new one may take its memory.
                  replaced.sprite = Plain(250, 0);
              }},
             {"new glyphs", [&] { text.SetText("xyz"); }},
         }) {
        make();
        run.Frame();
        EXPECT_TRUE(run.GetEngine().Render()) << change;
        EXPECT_LT(run.GetEngine().DrawnShare(), 0.2F) << change;
        EXPECT_TRUE(KeepsTheWholePicture()) << change;
    }
}

/// Paints what it is told to.
class Scripted : public Graphic {
public:
    explicit Scripted(std::function<void(Painter&)> paint) : _paint(std::move(paint)) {}
    void Draw(Painter& painter, const Rect& /*rect*/) override { _paint(painter); }

private:
    std::function<void(Painter&)> _paint;
};

/// A quad is copied from the last picture only where it is the same call of the same graphic in the same state as
/// there, though another graphic or another state made the same call.
TEST_F(Drawing, OnlyWhatPaintsAsItDidIsCopiedFromTheLastPicture) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    const Rect left{{-50, -50}, {50, 50}}, right{{60, -50}, {160, 50}};
    const Sprite clear = MakeSprite({1, 1, {0, 0, 0, 0}});
    struct Case {
        const char* change;
        /// Makes the scene on `stage`, and returns what changes it in the next frame.
        std::function<std::function<void()>(Node& stage)> make;
    };
    run.Wait(1);  // Pages filled meanwhile have the window drawn whole.
    for (const auto& [change, make] : std::vector<Case>{
             {"a new graphic after one that paints less than before",
              [&](Node& stage) -> std::function<void()> {
                  auto isShort = std::make_shared<bool>(false);
                  stage.AddChild("Shrinking", place::Centre({-400, 0}, {10, 10})).Add<Scripted>([=](Painter& painter) {
                      painter.Quad(nullptr, left, {}, kWhite);
                      if (!*isShort) painter.Quad(nullptr, right, {}, kWhite);
                  });
                  return [&stage, isShort, right] {
                      *isShort = true;
                      stage.AddChild("New", place::Centre({200, 0}, {10, 10})).Add<Scripted>([=](Painter& painter) {
                          painter.Quad(nullptr, right, {}, kWhite);
                      });
                  };
              }},
             {"under another mask of as many sides, after one under the same mask as before",
              [&](Node& stage) -> std::function<void()> {
                  Node& wide = stage.AddChild("Wide", place::Centre({}, {400, 400}));
                  wide.Add<Mask>();
                  Node& narrow = stage.AddChild("Narrow", place::Centre({}, {200, 200}));
                  narrow.Add<Mask>();
                  AddImage(wide, {}, {.sprite = Plain(200, 0)}).GetNode().sizeDelta = {300, 300};
                  Node& moved = AddImage(narrow, {}, {.sprite = Plain(0, 200)}).GetNode();
                  moved.sizeDelta = {300, 300};
                  return [&wide, &moved] { moved.SetParent(wide); };
              }},
             // Copied together, as one run, the quads still find a call above what has come under the second.
             {"a run of copies, the second over a shape that has come under it",
              [&](Node& stage) -> std::function<void()> {
                  stage.AddChild("First", place::Centre({}, {10, 10})).Add<Scripted>([=](Painter& painter) {
                      painter.Quad(nullptr, {{-300, 100}, {-200, 200}}, {}, kWhite);
                  });
                  Node& slider = AddImage(stage, {160, 0}, {.sprite = Plain(200, 0)}).GetNode();
                  slider.sizeDelta = {100, 100};
                  slider.SetActive(false);
                  stage.AddChild("Run", place::Centre({}, {10, 10})).Add<Scripted>([=](Painter& painter) {
                      painter.Quad(nullptr, {{0, -50}, {100, 50}}, {}, kWhite);
                      painter.Quad(nullptr, {{110, -50}, {210, 50}}, {}, kWhite);
                  });
                  return [&slider] { slider.SetActive(true); };
              }},
             {"a quad that changes over copies in its turn",
              [&](Node& stage) -> std::function<void()> {
                  auto shade = std::make_shared<float>(1.F);
                  stage.AddChild("Row", place::Centre({}, {10, 10})).Add<Scripted>([=](Painter& painter) {
                      painter.Quad(nullptr, {{0, -50}, {100, 50}}, {}, kWhite);
                      painter.Quad(nullptr, {{110, -50}, {210, 50}}, {}, kWhite);
                      painter.Quad(nullptr, {{160, -50}, {260, 50}}, {}, {*shade, 1, 1, 1});
                  });
                  return [shade] { *shade = 0.5F; };
              }},
             {"of a page in place of plain colour, with the same numbers",
              [&](Node& stage) -> std::function<void()> {
                  auto isPlain = std::make_shared<bool>(true);
                  stage.AddChild("Pane", place::Centre({}, {10, 10})).Add<Scripted>([=](Painter& painter) {
                      painter.Quad(*isPlain ? nullptr : clear->page.get(), {{-300, -200}, {300, 200}}, {}, kWhite);
                  });
                  return [isPlain] { *isPlain = false; };
              }},
         }) {
        Node& stage = root.AddChild("Stage", place::Fill());
        Image& under = AddImage(stage, {}, {.sprite = Plain(0, 200)});
        const std::function<void()> changeIt = make(stage);
        for (int frame = 0; frame < 5; ++frame) {
            if (frame == 2) changeIt();
            under.GetNode().SetLocalPosition({20.F * frame, 0});
            run.Frame();
            run.GetEngine().Render();
        }
        EXPECT_TRUE(KeepsTheWholePicture()) << change;
        stage.Destroy();
    }
}

/// A picture painted mostly afresh, as a list that is flung, is compared by its copies alone. They lie earlier than in
/// the picture that they come from once fewer quads come before them, and what went from under them is drawn again; a
/// picture compared by keys after it finds its copies as well.
TEST_F(Drawing, APicturePaintedMostlyAfreshKeepsOnlyItsCopies) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    Node& crowd = root.AddChild("Crowd", place::Centre({}, {10, 10}));
    auto count = std::make_shared<int>(12);
    crowd.Add<Scripted>([count](Painter& painter) {
        for (int i = 0; i < *count; ++i) {
            const float left = -400.F + 60.F * static_cast<float>(i);
            painter.Quad(nullptr, {{left, -150}, {left + 40, 50}}, {}, kWhite);
        }
    });
    root.AddChild("Still", place::Centre({}, {10, 10})).Add<Scripted>([](Painter& painter) {
        painter.Quad(nullptr, {{-100, -100}, {100, 0}}, {}, {1, 0, 0, 1});
        painter.Quad(nullptr, {{-50, -50}, {150, 100}}, {}, {0, 0, 1, 1});
    });
    run.Wait(1);
    run.GetEngine().Render();  // Drawn whole, as the first picture that the window holds.
    // The crowd moves, loses three quads, moves on, then stops and has them back: the picture is then compared by
    // keys, which find the copies of what was not keyed, and only the three quads are drawn again.
    float moving = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        if (frame <= 5) crowd.SetLocalPosition({13.F * static_cast<float>(frame), 0});
        if (frame == 3) *count = 9;
        if (frame == 6) *count = 12;
        run.Frame();
        EXPECT_TRUE(run.GetEngine().Render()) << "frame " << frame;
        EXPECT_LT(run.GetEngine().DrawnShare(), frame == 6 ? moving / 2 : 1) << "frame " << frame;
        if (frame == 5) moving = run.GetEngine().DrawnShare();
        // Each screenshot is a picture of its own, which the next is compared with.
        if (frame == 4 || frame == 6) {
            EXPECT_TRUE(KeepsTheWholePicture()) << "frame " << frame;
        }
    }
}

/// What a graphic paints afresh after a change in its turn may come out as before, and is found so, though little else
/// in the picture is copied.
TEST_F(Drawing, WhatATurnPaintsAfreshAfterAChangeIsFoundAsBefore) {
    Node& root = Scenes::Current().Survivors();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90)});
    auto shade = std::make_shared<float>(1.F);
    root.AddChild("Grid", place::Centre({}, {10, 10})).Add<Scripted>([shade](Painter& painter) {
        painter.Quad(nullptr, {{-900, -500}, {-860, -460}}, {}, {*shade, 1, 1, 1});
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 8; ++column) {
                const Vec2 at{-800.F + 200.F * static_cast<float>(column), -450.F + 200.F * static_cast<float>(row)};
                painter.Quad(nullptr, {at, at + Vec2{180, 180}}, {}, kWhite);
            }
        }
    });
    run.Wait(1);
    run.GetEngine().Render();
    for (int frame = 1; frame <= 3; ++frame) {
        *shade = frame % 2 == 0 ? 1.F : 0.5F;
        run.Frame();
        EXPECT_TRUE(run.GetEngine().Render()) << "frame " << frame;
        EXPECT_LT(run.GetEngine().DrawnShare(), 0.01F) << "frame " << frame;
    }
    EXPECT_TRUE(KeepsTheWholePicture());
}

/// A picture is compared by its copies alone where most of it is painted afresh by turns that moved or came, or by
/// polygons, as particles; by keys where most is copied, or painted afresh by a turn that began as before.
TEST_F(Drawing, APictureIsKeyedWhereWhatItPaintsAfreshMayComeOutAsBefore) {
    const int graphic = 0;
    const Transform still{{1, 0}, {0, 1}, {}};
    const auto row = [](Painter& painter, Color first) {
        for (int i = 0; i < 10; ++i) {
            const Vec2 at{50.F * static_cast<float>(i), 0};
            painter.Quad(nullptr, {at, at + Vec2{40, 40}}, {}, i == 0 ? first : kWhite);
        }
    };
    struct Case {
        const char* picture;
        std::function<void(Painter&, int)> paint;
        bool isKeyed;
    };
    for (const auto& [picture, paint, isKeyed] : std::vector<Case>{
             {"all copied",
              [&](Painter&painter, int /*frame*/) {
                  painter.Begin(&graphic, still, 1, {});
                  row(painter, kWhite);
              },
              true},
             {"painted afresh where it moved",
              [&](Painter&painter, int frame) {
                  painter.Begin(&graphic, {{1, 0}, {0, 1}, {10.F * static_cast<float>(frame), 0}}, 1, {});
                  row(painter, kWhite);
              },
              false},
             {"painted afresh after its first quad changed",
              [&](Painter&painter, int frame) {
                  painter.Begin(&graphic, still, 1, {});
                  row(painter, frame == 0 ? kWhite : kBlack);
              },
              true},
             {"polygons, where they did not move",
              [&](Painter&painter, int /*frame*/) {
                  painter.Begin(&graphic, still, 1, {});
                  const std::array<Corner, 3> triangle{
                      {{{0, 0}, {}, kWhite}, {{40, 0}, {}, kWhite}, {{0, 40}, {}, kWhite}}};
                  for (int i = 0; i < 10; ++i) painter.Polygon(nullptr, triangle);
              },
              false},
         }) {
        std::array<DrawList, 2> lists;
        Batcher batcher;
        Painter painter{batcher};
        for (int frame = 0; frame < 2; ++frame) {
            DrawList &list = lists[frame], &last = lists[1 - frame];
            batcher.Begin(list, last);
            painter.Follows().Begin(list.Log(), frame > 0 ? &last.Log() : nullptr);
            paint(painter, frame);
            batcher.End();
            std::ignore = list.Polygons(&last);
        }
        EXPECT_EQ(lists[1].Copies().empty(), isKeyed) << picture;
    }
}

/// A polygon that is not keyed has a key that no other polygon has, in its own picture or in the one before.
TEST_F(Drawing, PolygonsThatAreNotKeyedHaveKeysOfTheirOwn) {
    std::array<DrawList, 3> lists;
    Batcher batcher;
    const std::array<Corner, 4> quad{
        {{{0, 0}, {}, kWhite}, {{100, 0}, {}, kWhite}, {{100, 100}, {}, kWhite}, {{0, 100}, {}, kWhite}}};
    // An empty picture first, of the same window.
    batcher.Begin(lists[0], lists[2]);
    batcher.End();
    std::ignore = lists[0].Polygons();
    std::vector<std::uint64_t> keys;
    for (size_t picture = 1; picture < lists.size(); ++picture) {
        // The same quads again, painted afresh, and so not copied.
        batcher.Begin(lists[picture], lists[picture - 1]);
        batcher.Add(nullptr, false, quad);
        batcher.Add(nullptr, false, quad);
        batcher.End();
        const std::span polygons = lists[picture].Polygons(&lists[picture - 1]);
        ASSERT_EQ(lists[picture].Copies().size(), polygons.size()) << "not keyed";
        for (const Polygon& polygon : polygons) keys.push_back(polygon.key);
    }
    std::ranges::sort(keys);
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
}

}  // namespace
}  // namespace orvenda
