/*
 * Checks that `FestivalsManager` shows the New Year hats for one exact festival name and leaves
 * them on when a later list is empty.
 */
#include "engine/ui/image.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using Festivals = EngineTest;

TEST_F(Festivals, OnlyTheNewYearBringsTheHatsAndNothingTakesThemOff) {
    auto& festivals = root.Add<FestivalsManager>();
    Node& hat = root.AddChild("Hat");
    hat.SetActive(false);
    // The null entry stands for an unassigned image, which has to be skipped.
    festivals.newYearHatImages = {nullptr, &hat.Add<Image>()};

    // The match is case-sensitive, so this spelling does nothing.
    festivals.Parse({"Easter", "new_year"});
    EXPECT_FALSE(hat.IsActive());
    festivals.Parse({"Easter", "New_Year"});
    festivals.Parse({});
    EXPECT_TRUE(hat.IsActive());
}

}  // namespace
}  // namespace orvenda
