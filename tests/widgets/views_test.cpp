/*
 * Checks a sliding sheet, a pair of ribbon images and a clip-driven banner, both part-way through
 * their animations and after them. The sheet's tests tap a button outside the sheet to learn
 * whether input is blocked, since a blocked tap leaves the counter unchanged. The ribbon and
 * banner tests sample colour, scale or a clip's output after set times, and right after calls that
 * must act without waiting for a frame.
 */
#include "engine/animation.hpp"
#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"
#include "widgets/bottom_panel.hpp"
#include "widgets/ribbon.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

class BottomSheet : public EngineTest {
protected:
    // The members declared below are initialised before this body runs, so the backdrop and the
    // sheet already exist here.
    BottomSheet() {
        backdrop.GetNode().SetActive(false);
        run.Wait(0.1);
    }

    Button& other = root.AddChild("Other").Add<Button>();
    Node& node = root.AddChild("Sheet");
    CanvasGroup& group = node.Add<CanvasGroup>(0.F);
    Button& backdrop = node.AddChild("Backdrop", place::TopBand(100)).Add<Button>();
    Node& container = node.AddChild("Container", place::BottomBand(400));
    // Declared after the group, container and backdrop, because it takes their addresses and
    // members are initialised in order of declaration.
    BottomPanel& sheet = node.Add<BottomPanel>({&group, &container, &backdrop});
    int taps = 0;

    void TapOther() {
        // Without this, a second call would leave two handlers connected and one tap would count
        // twice.
        other.onClick.DisconnectAll();
        other.onClick.Connect(other, [this] { ++taps; });
        player.TapAt({0, 0});
    }
};

TEST_F(BottomSheet, TakesNoTapsWhileItSlidesAndCallsNoCallback) {
    // Both callbacks fail the test if they run, whether the slide is cut short or reaches its end.
    const Action never = [] { ADD_FAILURE(); };
    sheet.Show(never, never);
    TapOther();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(backdrop.GetNode().IsActive());
    run.Wait(0.55);
    TapOther();
    EXPECT_EQ(taps, 1);
    // The container has risen by its own height of 400.
    EXPECT_EQ(container.anchoredPosition.y, 400);
    EXPECT_TRUE(backdrop.GetNode().IsActive());

    sheet.Hide(never, never);
    EXPECT_FALSE(backdrop.GetNode().IsActive());
    run.Wait(0.4);
    // The group stays opaque for the first 0.4 s and vanishes in the last part of the slide, by
    // 0.55 s.
    EXPECT_EQ(group.alpha, 1);
    run.Wait(0.15);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(container.anchoredPosition.y, 0);
}

TEST_F(BottomSheet, HiddenOnItsWayUpLeavesNoBackdrop) {
    sheet.Show();
    run.Wait(0.2);
    sheet.Hide();
    // Together with the 0.2 s above, this outlasts the 0.55 s of a full slide up, so a leftover
    // end of `Show` that turned the backdrop on would be noticed.
    run.Wait(0.6);
    EXPECT_FALSE(backdrop.GetNode().IsActive());
    EXPECT_EQ(container.anchoredPosition.y, 0);
}

TEST_F(BottomSheet, DeactivatedInMidSlideGivesInputBack) {
    sheet.Show();
    // The slide never reaches its end here, so the block on input must be lifted by the
    // deactivation itself.
    node.SetActive(false);
    run.Frame();
    TapOther();
    EXPECT_EQ(taps, 1);
}

using Ribbons = EngineTest;

TEST_F(Ribbons, TheVipRibbonFadesBeforeItCollapsesAndPopsUpOpaque) {
    auto& front = root.AddChild("Front").Add<Image>();
    auto& back = root.AddChild("Back").Add<Image>();
    auto& ribbon = root.Add<Ribbon>({&front, &back});
    run.Frame();

    ribbon.Hide();
    run.Wait(0.2);
    EXPECT_LT(front.color.a, 0.2F);
    EXPECT_EQ(front.GetNode().scale.x, 1);
    run.Wait(0.1);
    EXPECT_EQ(back.GetNode().scale.x, 0);

    ribbon.Show();
    // No frame has run since `Show`, so the colour must be restored within the call.
    EXPECT_EQ(back.color, kWhite);
    run.Wait(0.3);
    // The scale overshoots 1 before it settles.
    EXPECT_GT(front.GetNode().scale.x, 1);
    run.Wait(0.25);
    EXPECT_FLOAT_EQ(front.GetNode().scale.x, 1);

    ribbon.Hide();
    run.Wait(0.1);
    ribbon.Show();
    run.Wait(1);
    EXPECT_EQ(front.color, kWhite) << "shown again in mid-fade";
    EXPECT_FLOAT_EQ(back.GetNode().scale.x, 1);
}

TEST_F(Ribbons, ABannerOpensByItselfRollsUpAtTheGivenSpeedAndResetsAtOnce) {
    // The clip yields values from 0 to 1, so -1 would show that it never played.
    float open = -1;
    root.AddChild("Cloth").Add<Animation>().AddClip(
        {std::string{Ribbon_Controller::kClip}, {{[&](float value) { open = value; }, {{0, 0}, {1, 1}}}}});
    auto& banner = root.Add<Ribbon_Controller>({.text = root.Add<Text>(), .play_in_start = true});
    run.Wait(1.1);
    EXPECT_EQ(open, 1);

    banner.PlayBackward(2);
    run.Wait(0.25);
    // Played backward from 1 at speed 2, the clip reaches 1 - 2 * 0.25 = 0.5.
    EXPECT_NEAR(open, 0.5, 0.05);
    banner.Reset();
    EXPECT_EQ(open, 0);
    banner.PlayForward(1);
    run.Wait(0.25);
    EXPECT_NEAR(open, 0.25, 0.03);
}

}  // namespace
}  // namespace orvenda
