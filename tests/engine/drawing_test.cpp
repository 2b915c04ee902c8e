#include "engine/camera.hpp"
#include "engine/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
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

    EXPECT_TRUE(run.GetEngine().Render());
    EXPECT_FALSE(run.GetEngine().Render()) << "nothing has changed";
    top.color.a = 0.5F;
    EXPECT_TRUE(run.GetEngine().Render());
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

}  // namespace
}  // namespace orvenda
