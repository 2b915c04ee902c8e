/*
 * Measures a crowded scene, once with tweens running and once without. Each scenario builds the
 * crowd in a run of its own, warms it up under a throwaway meter, then lets a second meter time a
 * fixed stretch while the allocations of the same stretch are counted. Initialising the constants
 * at the end registers both scenarios.
 */
#include "bench/allocations.hpp"
#include "bench/frame_meter.hpp"
#include "driver/player.hpp"
#include "engine/assets.hpp"
#include "engine/scenes.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"

namespace orvenda::bench {
namespace {

// A tile is 20 nodes: itself, 18 chips and a label. So 100 tiles make the 2,000 nodes, and three
// tweens on each the 300, that the scenario names promise.
constexpr int kTiles = 100;
constexpr int kChipsPerTile = 18;
constexpr int kTweensPerTile = 3;
constexpr double kSecondsMeasured = 20;

/// 2,000 nodes: a grid of buttons, each with a text and a heap of chips, under a hovering pointer.
void BuildCrowd(driver::Run& run, bool moves) {
    run.Start();
    Node& grid = Scenes::Current().Survivors().AddChild("Grid");
    grid.Add<LayoutGroup>({.flow = LayoutGroup::Flow::Grid, .spacing = 8, .columns = 10});
    for (int i = 0; i < kTiles; ++i) {
        Node& tile = grid.AddChild("Tile", place::Centre({}, {180, 98}));
        tile.Add<Image>({.sprite = Art("kit/button_primary")});
        tile.Add<Button>();
        for (int k = 0; k < kChipsPerTile; ++k) {
            Node& chip = tile.AddChild("Chip", place::Centre({k * 8 - 68, 20}, {30, 30}));
            chip.Add<Image>({.sprite = Art("kit/chip_red_small")});
            if (moves && k < kTweensPerTile) tween::AnchoredY(chip, 0, 1).Loops(kForever, Loop::Yoyo);
        }
        tile.AddChild("Label", place::BottomBand(44)).Add<Text>(TextStyle{.size = 28}, "Player " + std::to_string(i));
    }
    driver::Player::Touch(platform::PointerInput::Phase::Move, {50, 50});
    // Nobody reads this meter. Frames draw only while metered, so it gets first-time drawing work
    // done before the measured stretch.
    const FrameMeter warmUp{run};
    run.Wait(0.1);
}

void MeasureCrowd(benchmark::State& state, bool moves) {
    driver::Run run;
    BuildCrowd(run, moves);
    FrameMeter meter{run};
    // Read after the meter is made, so that the meter's own reserve is not counted.
    const std::int64_t before = AllocationCount();
    run.Wait(kSecondsMeasured);
    const std::int64_t allocations = AllocationCount() - before;
    meter.Report(state);
    state.counters["allocations"] = static_cast<double>(allocations);
}

const bool moving = AddScenario("engine/2000-nodes-300-tweens", [](auto& state) { MeasureCrowd(state, true); });
const bool resting = AddScenario("engine/2000-nodes-at-rest", [](auto& state) { MeasureCrowd(state, false); });

}  // namespace
}  // namespace orvenda::bench
