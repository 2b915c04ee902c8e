/*
 * Drives scroll views, a scrollbar, a recycling list and a dropdown with simulated touches and
 * wheel turns, and checks how far the content has moved. `AddView` builds a masked view and leaves
 * its content in the fixture, from which `Scrolled` reads the offset. Most tests run a frame after
 * building, since layout has to exist before a pointer can hit anything. Expected offsets follow
 * from the content length less the 400 units of the view.
 */
#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;

class Scrolling : public EngineTest {
protected:
    /// A view 400 units high.
    ScrollView& AddView(Node& parent, float length, ScrollView::Setup setup = {}) {
        // Centred on the canvas, so the view spans y from -200 to 200. The tests count on this
        // when they touch the origin or look for rows near the edges.
        Node& node = parent.AddChild("View", place::Centre({}, {400, 400}));
        node.Add<Mask>();
        // Overwrites the content in `setup` and in the fixture, so after a second call `Scrolled`
        // speaks of the newest view.
        content = setup.content = &node.AddChild("Content", place::TopBand(length));
        return node.Add<ScrollView>(setup);
    }
    float Scrolled() const { return content->anchoredPosition.y; }

    Node* content = nullptr;
};

TEST_F(Scrolling, AFlingCoastsToRestAndAHeldDragDoesNot) {
    ScrollView& view = AddView(root, 5000);
    run.Frame();
    player.DragFrom({}, {0, 200}, 0.2F);
    // The drag covers 200 units in 0.2 s, hence 1000 units a second. Coasting then adds about 500
    // to the 200 already dragged.
    EXPECT_NEAR(view.velocity.y, 1000, 100);
    run.Wait(4);
    EXPECT_NEAR(Scrolled(), 700, 60);
    EXPECT_EQ(view.velocity, Vec2{});

    int reports = 0;
    view.onValueChanged.Connect(root, [&](float) { ++reports; });
    const float before = Scrolled();
    using Phase = platform::PointerInput::Phase;
    driver::Player::Touch(Phase::Down, {});
    driver::Player::Touch(Phase::Move, {0, 100});
    // Holding still for half a second lets the speed die before the release, so the content stays
    // where the finger left it. The one move is also the one change reported.
    run.Wait(0.5);
    driver::Player::Touch(Phase::Up, {0, 100});
    run.Wait(1);
    EXPECT_NEAR(Scrolled(), before + 100, 0.1);
    EXPECT_EQ(reports, 1);
}

TEST_F(Scrolling, EndsGiveAndSpringBackUnlessClamped) {
    for (const auto movement : {ScrollView::Movement::Elastic, ScrollView::Movement::Clamped}) {
        ScrollView& view = AddView(root, 600, {.movement = movement});
        run.Frame();
        player.DragFrom({}, {0, -300});
        // Pulled 300 beyond its start, an elastic view gives way by more than 50 but less than
        // 200, while a clamped one does not move past the start.
        EXPECT_EQ(Scrolled() < -50, movement == ScrollView::Movement::Elastic);
        EXPECT_GT(Scrolled(), -200);
        run.Wait(1);
        EXPECT_NEAR(Scrolled(), 0, 0.01);

        player.DragFrom({}, {0, 150}, 0.05F);
        run.Wait(1);
        // The content is 600 and the view 400, so the end is at 200. The quick drag of 150 would
        // coast beyond it, and both kinds must come to rest exactly there.
        EXPECT_NEAR(Scrolled(), 200, 0.01);
        EXPECT_EQ(view.velocity, Vec2{});
    }
}

TEST_F(Scrolling, ADragTakesOverFromTheGlidingWheel) {
    AddView(root, 5000);
    run.Frame();
    player.Wheel("View", {0, -1});
    const float before = Scrolled();
    player.DragFrom({}, {0, 600}, 1);
    // The wheel's glide is still under way when the drag begins. If it went on steering towards
    // its own target, the content could not follow the pointer for the whole 600.
    EXPECT_GT(Scrolled(), before + 550);
}

TEST_F(Scrolling, TheWheelIsOneDragThatStopsAtTheEnd) {
    struct Listener : Component, DragHandler {
        std::string heard;
        void OnBeginDrag(const PointerEvent&) override { heard += '('; }
        void OnEndDrag(const PointerEvent&) override { heard += ')'; }
    };
    const Listener& listener = AddView(root, 1000).GetNode().Add<Listener>();
    run.Frame();
    player.Wheel("View", {0, -1});
    player.Wheel("View", {0, -1});
    run.Wait(1);
    // One notch is worth 140. The second comes while the first still glides and adds to its target
    // instead of replacing it, so the two make 280.
    EXPECT_NEAR(Scrolled(), 280, 0.1);
    // Both turns fall within one drag, so a listener hears a single beginning and a single end.
    EXPECT_EQ(listener.heard, "()");

    // Thirty notches would be 4200 units, far beyond the end at 1000 - 400 = 600, where the
    // content has to stop.
    player.Wheel("View", {0, -30});
    run.Wait(0.1);
    EXPECT_NEAR(Scrolled(), 600, 0.1);
}

TEST_F(Scrolling, TheBarMovesTheViewAndHidesWhenAllIsShown) {
    Node& track = root.AddChild("Bar", place::Centre({300, 0}, {40, 400}));
    Node& handle = track.AddChild("Handle");
    AddView(root, 800, {.scrollbar = &track.Add<Scrollbar>({.handle = &handle})});
    run.Frame();
    // Half of the content is visible, so the handle takes 200 of the bar's 400 units and starts at
    // the top, under this touch. Moving it by 100 of the 200 left over scrolls half of the 400
    // hidden units, which is 200.
    player.DragFrom({300, 150}, {0, -100});
    EXPECT_NEAR(Scrolled(), 200, 0.1);
    EXPECT_NEAR(handle.CanvasBounds().max.y, 100, 0.1);

    // Content shorter than the view leaves nothing to scroll, so the handle goes and the old
    // offset of 200 returns to 0.
    content->sizeDelta.y = 100;
    run.Wait(1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

struct NumberRow : ListRow {
    int shown = -1;
    // Remembers which item the row stands for, so that a test can tell a reused row that was
    // reloaded from a stale one.
    void Reload(int index) override { shown = index; }
    static ListRow& Build(Node& parent) { return parent.AddChild("Row").Add<NumberRow>(); }
};

TEST_F(Scrolling, AListReusesItsRowsAndShrinksWithoutAGap) {
    ScrollView& view = AddView(root, 0);
    auto& list = root.Add<RecyclingList>({.scrollView = &view, .row = NumberRow::Build, .rowLength = 100});
    // Gives the item shown at a canvas height, or -1 where no active row lies, which is how a gap
    // shows itself.
    const auto itemAt = [this](float y) {
        for (int i = 0; i < content->ChildCount(); ++i) {
            const Node& row = content->Child(i);
            if (row.IsActive() && row.CanvasBounds().Contains({0, y})) return row.Get<NumberRow>()->shown;
        }
        return -1;
    };
    list.SetCount(300);
    view.velocity = {0, 20'000};
    for (int frame = 0; frame < 60; ++frame) {
        run.Frame();
        // The point 199 lies one unit below the view's top and -199 lies 399 below it. Scrolled by
        // 250, they must show items 2 and 6.
        ASSERT_EQ(itemAt(199), static_cast<int>((Scrolled() + 1) / 100));
        ASSERT_EQ(itemAt(-199), static_cast<int>((Scrolled() + 399) / 100));
    }
    // A view of 400 touches at most five rows of 100 when scrolled part way into one, so five rows
    // serve all 300 items.
    EXPECT_EQ(content->ChildCount(), 5);

    list.SetCount(2);
    // Checked without a frame in between: the shorter list must bring the view back from far down
    // and fill its top at once.
    EXPECT_THAT((std::vector{itemAt(150), itemAt(50), itemAt(-50)}), ElementsAre(0, 1, -1));
}

TEST_F(Scrolling, ADropdownOpensOnItsChoiceAboveEverythingAndClosesOnAnyTap) {
    Node& node = root.AddChild("Country", place::Centre({0, -400}, {400, 88}));
    Node& panel = node.AddChild("List", place::BottomBand(400, -400));
    const auto row = [](Node& parent) {
        Node& option = parent.AddChild("Option");
        return Dropdown::Row{.button = &option.Add<Button>(), .label = &option.Add<Text>()};
    };
    auto& dropdown = node.Add<Dropdown>(
        {.caption = &node.Add<Text>(), .panel = &panel, .scrollView = &AddView(panel, 0), .row = row});
    root.AddChild("Other", place::Centre({0, -200}, {1000, 200})).Add<Button>();
    std::vector<int> changes;
    dropdown.onValueChanged.Connect(root, [&](int value) { changes.push_back(value); });
    std::vector<std::string> options(200);
    for (size_t i = 0; i < options.size(); ++i) options[i] = std::to_string(i);
    dropdown.SetOptions(options);
    // Beyond the last of 200 options, so the value becomes 199, and that is what gets reported.
    dropdown.SetValue(900);
    dropdown.SetValue(100);
    run.Frame();

    player.Tap("Country");
    // The control's lower edge is at -444, so a panel of 400 hung beneath it would reach -844. It
    // has to open elsewhere to stay above -540.
    EXPECT_GE(panel.CanvasBounds().min.y, -540);
    // The list opens with the choice, 100, in the middle of the panel. One row of 88 higher is 99.
    player.TapAt(panel.CanvasBounds().Centre() + Vec2{0, 88});
    EXPECT_EQ(dropdown.Caption().GetText(), "99");
    EXPECT_FALSE(panel.IsActive());

    player.Tap("Country");
    EXPECT_FALSE(player.CanTap("Other"));
    // A tap outside closes the list and is not a choice, so `changes` gains nothing from it.
    player.TapAt({-900, 500});
    EXPECT_TRUE(player.CanTap("Other"));
    EXPECT_THAT(changes, ElementsAre(199, 100, 99));
}

}  // namespace
}  // namespace orvenda
