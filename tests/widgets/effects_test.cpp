/*
 * Drives small visual effects through simulated touches and engine time, then reads the scale,
 * colour, sprite or rotation they leave behind. The tests share one fixture node, which carries
 * the image that takes the touches, and add to it or to the root the components they need. The
 * waits are chosen to land inside or just after a phase of an effect, so a change to an effect's
 * timing moves these expectations too.
 */
#include "engine/particles.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "support/engine_test.hpp"
#include "widgets/on_button_click_scale.hpp"
#include "widgets/red_chip_bounce.hpp"
#include "widgets/toggle_looks.hpp"
#include "widgets/ui_button_effects.hpp"
#include "widgets/ui_reset.hpp"

namespace orvenda {
namespace {

class Effects : public EngineTest {
protected:
    using Phase = platform::PointerInput::Phase;

    Node& node = root.AddChild("Node", place::Centre({}, {200, 200}));
    Image& image = node.Add<Image>({.raycastTarget = true});
};

TEST_F(Effects, ABannerSwellsUnderAPressAndLingersBeforeItShrinks) {
    auto& glow = root.AddChild("Glow").Add<Image>();
    auto& particles = root.Add<ParticleSystem>(ParticleSystem::Setup{});
    node.Add<UI_Button_Effects>(
        {.back_particle = &particles, .banner_rect = &node, .glow = &glow, .shine_effect = &image});
    run.Wait(0.5);
    EXPECT_FLOAT_EQ(glow.color.a, 0.7F);

    player.Touch(Phase::Down, {});
    run.Wait(0.1);
    EXPECT_EQ(particles.simulationSpeed, 5);
    player.Touch(Phase::Up, {});
    // The particles are back at normal speed here while the banner still has its full 1.2 scale.
    // The shrink has to end within the next 0.3 s, 0.55 s after the release.
    run.Wait(0.25);
    EXPECT_EQ(particles.simulationSpeed, 1);
    EXPECT_FLOAT_EQ(node.scale.x, 1.2F);
    EXPECT_LT(glow.color.a, 0.4F);
    run.Wait(0.3);
    EXPECT_FLOAT_EQ(node.scale.x, 1);
    EXPECT_FLOAT_EQ(image.shine.offset, 0.5F);
}

TEST_F(Effects, AReleaseRestoresTheScaleOfTheFirstFrame) {
    node.SetScale(2);
    node.Add<OnButtonClickScale>({.object = &node, .pressedSize = {0.5F, 0.5F}});
    run.Frame();
    // Set after the first frame, this 3 must not become the resting scale: the release goes back
    // to 2.
    node.SetScale(3);
    player.Touch(Phase::Down, {});
    run.Frame();
    EXPECT_EQ(node.scale.x, 0.5F);
    player.Touch(Phase::Up, {});
    run.Frame();
    EXPECT_EQ(node.scale.x, 2);
}

TEST_F(Effects, LooksFollowTheirToggleFromTheFirstFrame) {
    const Sprite on = std::make_shared<Picture>();
    node.Add<Toggle>({.isOn = true});
    node.Add<OnToggleDownSwitchSprite>({.toggledSprite = on, .image = &image});
    node.Add<OnToggleDownSwitchColor>({.toggledColor = kBlack, .untoggledColor = kWhite, .graphic = &image});
    run.Frame();
    EXPECT_EQ(image.sprite, on);
    EXPECT_EQ(image.color, kBlack);
    player.TapAt({});
    // No sprite was given for the untoggled state, so the image ends up without one.
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_EQ(image.color, kWhite);
}

TEST_F(Effects, ASnapshotBringsBackTheLookAndTheTurnInTheWorld) {
    auto& reset = node.Add<UI_Reset>();
    node.rotation = 30;
    // Nothing has been saved yet, so loading must leave the rotation alone.
    reset.Load();
    EXPECT_EQ(node.rotation, 30);

    reset.Save();
    node.sizeDelta = {1, 1};
    image.color = kClear;
    root.rotation = 10;
    reset.Load();
    EXPECT_EQ(node.Width(), 200);
    EXPECT_EQ(image.color, kWhite);
    // The snapshot holds a world rotation of 30. With the parent now turned by 10, the local
    // rotation has to be 30 - 10 = 20.
    EXPECT_EQ(node.rotation, 20);
}

TEST_F(Effects, TheRedChipBouncesAMinuteAfterEachEnabling) {
    auto& bounce = root.Add<RedChipBounce>({.shineImageRaw = &image, .redChipRect = &node});
    run.Wait(30);
    // Enabling again restarts the minute, so the 30 s already waited do not count.
    bounce.SetEnabled(false);
    bounce.SetEnabled(true);
    run.Wait(59.5);
    EXPECT_EQ(image.color, kWhite);
    run.Wait(1);
    EXPECT_FLOAT_EQ(node.scale.x, 0.65F);
    run.Wait(1);
    EXPECT_FLOAT_EQ(node.scale.x, RedChipBounce::startSize);
    EXPECT_EQ(image.color, kClear);
    // This is 59.5 + 1 + 1 + 59 = 120.5 s after the enabling, half a second into the second
    // bounce, as 60.5 s was into the first.
    run.Wait(59);
    EXPECT_FLOAT_EQ(node.scale.x, 0.65F);
}

}  // namespace
}  // namespace orvenda
