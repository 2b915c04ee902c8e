/*
 * Runs tweens, easing functions, animation clips, particles and triggers against simulated time
 * and checks where each leaves a node. The fixture owns one node, a reference to its horizontal
 * position and a counter that callbacks raise. A test starts a motion, lets `run` advance the
 * frames and then reads the position, so each check depends on the waits before it. Mid-way values
 * have a tolerance, while end values are mostly compared exactly, because a finished motion has to
 * land on its target.
 */
#include "engine/animation.hpp"
#include "engine/particles.hpp"
#include "engine/trigger.hpp"
#include "engine/tween.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

class Motion : public EngineTest {
protected:
    Node& node = root.AddChild("Node", place::Centre({}, {100, 100}));
    // Refers into `node`, so a write here moves the node just as a tween does. It must stay
    // declared after `node`.
    float& x = node.anchoredPosition.x;
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Motion, TweenReadsItsStartWhenItsDelayEnds) {
    tween::AnchoredX(node, 200, 1).Delay(1).OnComplete(count);
    run.Wait(0.5);
    x = 100;
    run.Wait(1);
    // The delay ends at 1 s, when x is 100, and this is 1.5 s. Out-quad gives 0.75 half way, so x
    // is 100 + 0.75 * 100 = 175. A start read at creation would give 150.
    EXPECT_NEAR(x, 175, 0.01) << "half way, out-quad";
    run.Wait(0.5);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, LoopsOfEachKind) {
    for (const auto& [kind, during, after] :
         {std::tuple{Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 200}}) {
        x = 0;
        completions = 0;
        tween::AnchoredX(node, 100, 1).Ease(ease::Linear).Loops(2, kind).OnStep(count);
        run.Wait(1.25);
        // A quarter into the second loop, Restart is at 25 again, Yoyo is on its way back at 75
        // and Incremental has gone on from 100 to 125.
        EXPECT_NEAR(x, during, 0.01);
        run.Wait(1);
        EXPECT_EQ(x, after);
        EXPECT_EQ(completions, 2);
    }
}

TEST_F(Motion, TweenEndedFromItsOwnCallback) {
    // Killing leaves x where the first update put it and must not count as completion, even when
    // the tween's own callback does it.
    tween::AnchoredX(node, 100, 1).Id("own").OnUpdate([] { tween::Kill("own"); }).OnComplete(count);
    run.Wait(2);
    EXPECT_LT(x, 10);
    EXPECT_EQ(completions, 0);

    // Completing, unlike killing, jumps to the end and calls OnComplete, once, although the call
    // comes from within the update.
    tween::AnchoredX(node, 100, 1).OnUpdate([this] { tween::Complete(node); }).OnComplete(count);
    run.Frame();
    EXPECT_EQ(x, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween::IsTweening(node));
}

TEST_F(Motion, TurnsAndShakesEndWhereTheyShould) {
    node.rotation = 350;
    tween::Rotate(node, 10, 1).Ease(ease::Linear);
    run.Wait(0.5);
    // From 350 to 10 is 20 degrees by way of 360, so half way is 360, which the remainder maps to
    // 0.
    EXPECT_NEAR(std::remainder(node.rotation, 360), 0, 0.01) << "the shorter way";
    run.Wait(0.5);
    tween::ShakeRotation(node, 1, 20, 10, 90);
    run.Wait(0.1);
    EXPECT_GT(std::abs(node.rotation - 10), 5);
    run.Wait(1);
    EXPECT_EQ(node.rotation, 10);
}

TEST(Easing, MeetsTheClassicValues) {
    using namespace ease;
    // InBack and InOutBack dip below zero at a quarter, so results must not be clamped to the
    // range from 0 to 1.
    for (const auto& [easing, atQuarter] : {std::pair<Easing, float>{OutSine, 0.38268F},
                                            {InOutCubic, 0.0625F},
                                            {OutExpo, 0.82322F},
                                            {InBack, -0.06414F},
                                            {InOutBack, -0.09968F},
                                            {OutElastic, 0.91161F},
                                            {OutBounce, 0.47266F},
                                            {InBounce, 0.02734F}}) {
        EXPECT_NEAR(easing(0.25F), atQuarter, 1e-4);
        EXPECT_NEAR(easing(0), 0, 1e-5);
        EXPECT_NEAR(easing(1), 1, 1e-5);
    }
}

TEST_F(Motion, ClipPlaysBothWaysAndLeavesItsLastPose) {
    auto& animation = node.Add<Animation>();
    animation.AddClip({"slide", {track::AnchoredX(node, {{0, 0}, {1, 100}})}});
    animation.Play("slide");
    run.Wait(1.5);
    EXPECT_EQ(x, 100);
    EXPECT_FALSE(animation.IsPlaying("slide"));

    animation.SetSpeed("slide", -2);
    animation.SetNormalizedTime("slide", 1);
    animation.Play("slide");
    // Backwards from the end at double speed, 0.25 s covers half of the clip: 100 falls to 50.
    run.Wait(0.25);
    EXPECT_NEAR(x, 50, 0.01);
}

TEST_F(Motion, ParticlesDieOutAfterTheirDuration) {
    auto& particles = node.Add<ParticleSystem>({.rate = 30, .duration = 1, .playsOnEnable = true, .lifetime = {1, 1}});
    // A particle born just before emission ends at 1 s lives until nearly 2 s, so the system still
    // plays at 1.8 s and has stopped by 2.1 s.
    run.Wait(1.8);
    EXPECT_TRUE(particles.IsPlaying());
    run.Wait(0.3);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Motion, TriggerTellsOfEachPassOnce) {
    auto& trigger = root.AddChild("Zone", place::Centre({300, 0}, {100, 100})).Add<Trigger>(1);
    std::string heard;
    trigger.onEnter.Connect(root, [&](Node* other) { heard += "+" + other->name; });
    trigger.onExit.Connect(root, [&](Node* other) { heard += "-" + other->name; });
    node.Add<Collider>(1);
    // Moves through the zone along with its parent, but its 2 does not match the trigger's 1, so
    // its name must not be heard.
    node.AddChild("OtherLayer").Add<Collider>(2);
    tween::AnchoredX(node, 600, 1);
    run.Wait(1);
    EXPECT_EQ(heard, "+Node-Node");
}

}  // namespace
}  // namespace orvenda
