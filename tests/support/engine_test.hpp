#pragma once

#include <gmock/gmock.h>

#include "driver/player.hpp"
#include "engine/scenes.hpp"

namespace orvenda {

/// A running engine with an empty `root` to build under. What is built is created by the next frame, or at once by
/// `CreateNewComponents`. A logged exception fails the test, unless the test takes it from `run`.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { EXPECT_THAT(run.TakeExceptions(), testing::IsEmpty()); }

    driver::Run run;
    driver::Player player{run};
    Node& root = StartEmpty();

private:
    Node& StartEmpty() {
        run.Start();
        return Scenes::Current().Survivors().AddChild("Root");
    }
};

}  // namespace orvenda
