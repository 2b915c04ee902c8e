/*
 * Checks which control a tap or drag reaches and what the control makes of it. Buttons append
 * their names to one shared string, and the tests read it to see who was clicked, while toggles
 * and sliders are asked for their own state.
 */
#include "engine/canvas.hpp"
#include "engine/event_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using Phase = platform::PointerInput::Phase;

class Input : public EngineTest {
protected:
    Button& AddButton(Node& parent, const std::string& name) {
        auto& button = parent.AddChild(name, place::Centre({}, {200, 200})).Add<Button>();
        button.onClick.Connect(root, [this, name] { clicked += name; });
        CreateNewComponents();
        return button;
    }
    // Empties the record as it reads it, so a result holds the clicks since the last reading and
    // not those of earlier taps.
    std::string TapAt(Vec2 point) {
        player.TapAt(point);
        return std::exchange(clicked, {});
    }

    std::string clicked;
};

TEST_F(Input, TapLandsOnWhatLiesOnTop) {
    Node& under = AddButton(root, "under").GetNode();
    Node& layer = root.AddChild("Layer", place::Centre({}, {200, 200}));
    auto& group = layer.Add<CanvasGroup>();
    layer.Add<Mask>(Mask::Shape::Round);
    AddButton(layer, "over");
    EXPECT_EQ(TapAt({}), "over");
    EXPECT_EQ(TapAt({90, 90}), "under") << "outside the mask";

    // A group that is not interactable still blocks what lies beneath, so the tap reaches nobody;
    // at alpha 0 it lets the tap through.
    group.interactable = false;
    EXPECT_EQ(TapAt({}), "");
    group.alpha = 0;
    EXPECT_EQ(TapAt({}), "under");

    group.alpha = 1;
    under.Add<Canvas>(1);
    EXPECT_EQ(TapAt({}), "under");
    EXPECT_THROW(player.Tap("over"), std::runtime_error);

    // Turned by 45 degrees, the square reaches about 141 along the axis, so 130 hits. The point
    // {90, 90} is about 127 from the centre, beyond the side's distance of 100.
    under.rotation = 45;
    EXPECT_EQ(TapAt({130, 0}), "under");
    EXPECT_EQ(TapAt({90, 90}), "");

    group.interactable = true;
    under.turn = 90;
    EXPECT_EQ(TapAt({}), "over") << "the other is edge-on";
}

TEST_F(Input, PressIsNoClickWhenItLeavesOrIsInterruptedOrBecomesADrag) {
    Node& list = root.AddChild("List");
    AddButton(list, "button");
    // The button reaches 100 from its centre: a drag of 50 ends inside and clicks, one of 300 does
    // not.
    player.Drag("button", {50, 0});
    EXPECT_EQ(std::exchange(clicked, {}), "button");
    player.Drag("button", {300, 0});

    player.Touch(Phase::Down, {});
    { const InputPause pause; }
    player.Touch(Phase::Up, {});

    struct Dragged : Component, DragHandler {};
    // With a drag handler on the parent, the same 50 units that clicked before now count as a
    // drag.
    list.Add<Dragged>();
    run.Frame();
    player.Drag("button", {50, 0});
    EXPECT_EQ(clicked, "");
}

TEST_F(Input, ToggleGroupKeepsOneOn) {
    auto& group = root.Add<ToggleGroup>();
    auto& a = root.AddChild("a", place::Centre({-100, 0}, {90, 90})).Add<Toggle>({.isOn = true, .group = &group});
    auto& b = root.AddChild("b", place::Centre({100, 0}, {90, 90})).Add<Toggle>({.group = &group});
    run.Frame();
    player.Tap("b");
    // A second tap would switch a lone toggle off; the group keeps its last one on.
    player.Tap("b");
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
}

TEST_F(Input, SliderFollowsThePointerWithinItsRange) {
    Node& bar = root.AddChild("Bar", place::Centre({}, {400, 90}));
    Node& fill = bar.AddChild("Fill");
    auto& slider = bar.Add<Slider>({.fill = &fill, .maxValue = 8, .interactable = true});
    run.Frame();
    // The bar runs from -200 to 200, so ending at 100 is three quarters of the way: 6 of 8, and
    // 300 of the 400 width.
    player.Drag("Bar", {100, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    EXPECT_FLOAT_EQ(fill.Width(), 300);
    player.Drag("Bar", {900, 0});
    EXPECT_EQ(slider.Value(), 8);
}

}  // namespace
}  // namespace orvenda
