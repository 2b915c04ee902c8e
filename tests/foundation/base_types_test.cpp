/*
 * Checks small building blocks: singletons, events that can be disposed of, countdowns, waiting
 * for several routines, colours as hex and CSV reading. Countdowns and routines run on a host
 * component and need simulated time to go on, while colours and CSV are plain functions tested
 * without an engine.
 */
#include "engine/clock.hpp"
#include "foundation/color_vt.hpp"
#include "foundation/count_down_timer.hpp"
#include "foundation/csv_reader.hpp"
#include "foundation/orvenda_extensions.hpp"
#include "foundation/self_destructive_event.hpp"
#include "foundation/singleton.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using BaseTypes = EngineTest;

class Lone : public Singleton<Lone> {};

Routine Sleep(double seconds, int* started) {
    // Counted before the first wait, so the counter tells that the body has begun, not that it has
    // ended.
    ++*started;
    co_await Seconds(seconds);
}

TEST_F(BaseTypes, ASecondSingletonGoesAndASuccessorIsRegistered) {
    // A handle turns empty when its component is destroyed. A plain reference to the second one
    // could not be asked after the frame.
    const Handle first{&root.AddChild("First").Add<Lone>()};
    const Handle second{&root.AddChild("Second").Add<Lone>()};
    run.Frame();
    EXPECT_EQ(Lone::Instance().Get(), &*first);
    EXPECT_FALSE(second);

    first->GetNode().Destroy();
    run.Frame();
    Lone& third = root.AddChild("Third").Add<Lone>();
    run.Frame();
    // Destroying the first must free its place, or the third would be taken for a surplus one and
    // removed too.
    EXPECT_EQ(Lone::Instance().Get(), &third);
}

TEST_F(BaseTypes, ADisposedEventCallsNobodyEvenLatecomers) {
    SelfDestructiveEvent<int> event;
    std::vector<int> heard;
    const auto hear = [&heard](int value) { heard.push_back(value); };
    event.action.Connect(root, hear);
    event.Invoke(1).Invoke(2).Dispose();
    event.action.Connect(root, hear);
    event.Invoke(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(BaseTypes, ACountDownTicksAtOnceAndThenEveryInterval) {
    auto& host = root.Add<Component>();
    run.Frame();
    // Ticks go on until the remainder is zero or less, so 2.5 ends on -0.5, and a duration of 0
    // does not tick at all.
    const std::pair<float, std::vector<float>> cases[] = {{3, {2, 1, 0}}, {2.5F, {1.5F, 0.5F, -0.5F}}, {0, {}}};
    for (const auto& [duration, expected] : cases) {
        std::vector<float> ticks;
        const double start = Clock::Now();
        // The timer is a temporary and is gone after this statement. Its countdown has to live on
        // in the host.
        CountDownTimer{duration, 1, host,
                       [&](float remaining) {
                           // The size is read before the push and so is the number of earlier
                           // ticks: the first comes at 0 s, the second at 1 s.
                           EXPECT_NEAR(Clock::Now() - start, static_cast<double>(ticks.size()), 0.05);
                           ticks.push_back(remaining);
                       }}
            .Start();
        run.Wait(5);
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(BaseTypes, StopEndsOnlyTheLaterOfTwoCountDowns) {
    std::vector<float> ticks;
    CountDownTimer timer{3, 1, root.Add<Component>(), [&ticks](float remaining) { ticks.push_back(remaining); }};
    run.Frame();
    timer.Start();
    timer.Start();
    timer.Stop();
    run.Wait(5);
    // Both starts tick at once with 2. Stop ends the second countdown, and the first goes on alone
    // with 1 and 0.
    EXPECT_THAT(ticks, ElementsAre(2, 2, 1, 0));
}

TEST_F(BaseTypes, TheFirstTickMayStopAndDestroyItsTimer) {
    int ticks = 0;
    std::unique_ptr<CountDownTimer> timer;
    timer = std::make_unique<CountDownTimer>(3, 1, root.Add<Component>(), [&](float) {
        ++ticks;
        // The exchange empties `timer` first and keeps the object alive until Stop has returned.
        // It is then destroyed within its own callback, so nothing may follow that uses it.
        if (timer) std::exchange(timer, nullptr)->Stop();
    });
    timer->Start();
    run.Wait(5);
    EXPECT_EQ(ticks, 1);
}

TEST_F(BaseTypes, WaitAllStartsAllAtOnceAndEndsWithTheLongest) {
    auto& host = root.Add<Component>();
    run.Frame();
    int started = 0;
    std::vector<Routine> routines;
    routines.push_back(Sleep(3, &started));
    routines.push_back(Sleep(1, &started));
    Routine all = OrvendaExtensions::WaitAll(host, std::move(routines));
    // Both bodies have begun although nobody has started `all` yet.
    EXPECT_EQ(started, 2);

    const RoutineHandle waiting = host.StartRoutine(std::move(all));
    // The longest takes 3 s, so the wait ends between 2.9 and 3.1 s. One after the other would
    // take 4.
    run.Wait(2.9);
    EXPECT_TRUE(waiting.IsRunning());
    run.Wait(0.2);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST(ColorVT, ClampsAndTruncatesEachChannel) {
    // Half of 255 is 127.5, cut to 127, which is 7F. The alpha value does not appear.
    EXPECT_EQ(ColorVT::ToHex({1, 0.5F, 0, 0.3F}), "#FF7F00");
    EXPECT_EQ(ColorVT::ToHex({-1, 2, 0.999F, 1}), "#00FFFE");
}

TEST(CSVReader, TakesTheFirstTwoFieldsOfEachLine) {
    // Further fields are dropped, doubled quotes stay doubled, and an empty first field is a valid
    // key.
    const CSVReader::Grid expected{
        {"България", "BG"}, {"Korea, Republic of", "KR"}, {"A", "B"}, {R"(say ""hi"")", "C"}, {"", "D"}};
    EXPECT_EQ(CSVReader::SplitCsvGrid("България,BG\r\n\"Korea, Republic of\",KR\nA,B,C\n\"say \"\"hi\"\"\",C\n,D"),
              expected);
}

TEST(CSVReader, FailsAsAWholeOnAShortLineOrARepeatedKey) {
    // A closing line break counts as one more, empty line and fails, and so does an empty second
    // field.
    for (const char* text : {"", "A,B\n", "A,", "A,B\n\nC,D", "A,B\nA,C"}) {
        EXPECT_THROW(CSVReader::SplitCsvGrid(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace orvenda
