/*
 * Plays the diagnostics overlay the way a developer would, by tapping its menu, and checks the
 * widgets by the texts, colours and positions that the scene then holds. The Diagnostics fixture
 * launches a development build, and Console builds on it by leaving the console widget open with
 * the menu closed again. Log lines reach the console when a frame runs, so a test has to run one
 * between writing a line and reading it back. Choosing a menu entry works as a switch: the second
 * choice undoes the first, and several tests rely on that.
 */
#include <thread>

#include "diagnostics/hud_node.hpp"
#include "diagnostics/signal_colors.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/text.hpp"
#include "engine/unicode.hpp"
#include "fakes/device.hpp"
#include "fakes/services.hpp"
#include "journeys/journey.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;

class Diagnostics : public Journey {
protected:
    Diagnostics() : Journey({.isDevelopmentBuild = true}) {
        client.LaunchEmpty();
        run.Frame();
    }

    // The menu must be closed when this is called. On an open menu the first tap would close it
    // and the other two would not be enough to open it again.
    void OpenMenu() {
        for (int tap = 0; tap < 3; ++tap) player.Tap("Diagnostics/Open");
    }

    void Choose(const std::string& entry) { player.Tap("Diagnostics/Menu/" + entry); }
    std::string LevelTitle() const { return player.TextOf("Diagnostics/Menu/Text"); }
};

class Console : public Diagnostics {
protected:
    // The line logged first must never turn up later: the tests compare exact lists and counts,
    // which would be off by one if the console took in what was written before it opened. The last
    // tap closes the menu, while the widget stays.
    Console() {
        log::Info("before it opens");
        OpenMenu();
        Choose("Console");
        player.Tap("Diagnostics/Open");
    }

    // The frame after the tap lets the view settle, and also delivers lines logged just before, so
    // callers can read Lines() straight away.
    void Tap(const std::string& control) {
        player.Tap("ConsoleWidget_hud/" + control);
        run.Frame();
    }

    /// The lines in sight, from the top.
    static std::vector<std::string> Lines(const std::string& view = "Full") {
        const RecyclingList& list = List(view);
        std::vector<std::string> lines;
        // Count() covers the whole list, but a row exists just for the entries in sight, so the
        // null check is what skips the rest.
        for (int i = 0; i < list.Count(); ++i) {
            if (const ListRow* row = list.RowAt(i)) lines.push_back(row->GetNode().GetInChildren<Text>()->GetText());
        }
        return lines;
    }

    static RecyclingList& List(const std::string& view = "Full") {
        return *driver::Player::Find("ConsoleWidget_hud/" + view + "/Lines").Get<RecyclingList>();
    }
};

using ReleaseBuild = Journey;

// The alias runs Journey with its default settings, where Diagnostics passes isDevelopmentBuild as
// true.
TEST_F(ReleaseBuild, HasNoDiagnosticsToTap) {
    client.LaunchEmpty();
    EXPECT_FALSE(player.CanTap("Diagnostics/Open"));
}

TEST_F(Diagnostics, ThreeTapsOpenTheMenuAndOneClosesIt) {
    // Taps 1 to 3 open the menu and tap 4 closes it. Taps 5 and 6 show nothing, since the count
    // starts afresh after closing, and tap 7 opens it again.
    for (const bool isOpen : {false, false, true, false, false, false, true}) {
        player.Tap("Diagnostics/Open");
        EXPECT_EQ(player.Sees("Diagnostics"), isOpen);
    }
    // By now the menu has opened twice, so entries added anew at each opening would show up here
    // as a second Fps.
    EXPECT_EQ(player.FindAll("Diagnostics/Menu/Fps").size(), 1U);
}

TEST_F(Diagnostics, ASubMenuRemembersItsSwitchesAndItsCentreLeadsBack) {
    const auto& device = fakes::As<fakes::Device>(run.services.device);
    OpenMenu();
    Choose("Screen");
    EXPECT_EQ(LevelTitle(), "Screen");
    EXPECT_FALSE(player.Sees("Diagnostics/Menu/Fps"));
    Choose("ScreenInfo");
    Choose("Orientation");
    EXPECT_THAT(player.Texts("ScreenInfoWidget_hud"), ElementsAre("1920", "×", "1080"));
    EXPECT_EQ(device.orientation, platform::Orientation::Portrait);

    // The first tap leads from Screen to Root. The second finds no level above and must leave the
    // menu there.
    for (int tap = 0; tap < 2; ++tap) player.Tap("Diagnostics/Menu");
    EXPECT_EQ(LevelTitle(), "Root");
    Choose("Screen");
    // A disc that isn't white marks a switch that is on, so the entry still knows its state after
    // the level was left and entered again.
    EXPECT_NE(player.Find("Menu/ScreenInfo/Disc").Get<Image>()->color, kWhite);
    Choose("ScreenInfo");
    Choose("Orientation");
    EXPECT_FALSE(player.Sees("ScreenInfoWidget_hud"));
    EXPECT_EQ(device.orientation, platform::Orientation::LandscapeLeft);
}

TEST_F(Diagnostics, ACrowdedLevelShrinksAndRunsClockwiseAndTwoLevelsLeadBackInTurn) {
    OpenMenu();
    Node& choices = player.Find("Diagnostics/Choices");
    std::vector<RootNode> leaves;
    for (int i = 0; i < 12; ++i) {
        leaves.push_back({&choices.AddChild("Leaf" + std::to_string(i)).Add<HUDNode>(HUDNode::Setup{})});
    }
    auto& inner = choices.AddChild("Inner").Add<HUDNode>({NodeType::Button, "inner", {}, {}, leaves});
    auto& outer = choices.AddChild("Outer").Add<HUDNode>({NodeType::Button, "outer", {}, {}, {{&inner}}});
    outer.Id = -1;  // It has no entry that would number it.
    // No entry in the menu leads to this node, so it is clicked directly. From there on Inner can
    // be tapped as usual.
    outer.OnClick();
    run.Frame();
    Choose("Inner");

    // Twelve entries are scaled by 10/12, about 0.83. They stand 360/12 = 30 degrees apart on a
    // circle of radius 270, so Leaf3 is at 90 degrees, to the right, and Leaf6 at the bottom. The
    // small tolerance allows for rounding in the positions.
    EXPECT_FLOAT_EQ(player.Find("Menu/Leaf0").scale.x, 10.F / 12);
    const std::pair<const char*, Vec2> places[] = {
        {"Menu/Leaf0", {0, 270}}, {"Menu/Leaf3", {270, 0}}, {"Menu/Leaf6", {0, -270}}, {"Menu/Leaf9", {-270, 0}}};
    for (const auto& [leaf, at] : places) EXPECT_LT((player.Find(leaf).anchoredPosition - at).Length(), 0.01) << leaf;

    player.Tap("Diagnostics/Menu");
    EXPECT_EQ(LevelTitle(), "Outer");
    player.Tap("Diagnostics/Menu");
    EXPECT_EQ(LevelTitle(), "Root");
}

TEST_F(Diagnostics, TheFrameRateIsEmptyAtFirstAndThenColouredByItsBand) {
    OpenMenu();
    Choose("Fps");
    const Text& figure = *player.Find("FpsWidget_hud/Value").Get<Text>();
    EXPECT_EQ(figure.GetText(), "");
    const std::tuple<float, const char*, Color> bands[] = {
        {60, "60.0", kSignalGreen}, {20, "20.0", kSignalRed}, {10, "10.0", kSignalYellow}};
    for (const auto& [rate, shown, color] : bands) {
        // The frame time is the reciprocal of the rate: 20 frames a second make 0.05 s. The text
        // must match exactly, so the wait has to be long enough for frames of the previous rate to
        // drop out of the figure.
        run.frameTime = 1 / rate;
        run.Wait(1.3);
        EXPECT_EQ(figure.GetText(), shown);
        EXPECT_EQ(figure.color, color) << shown;
    }
}

TEST_F(Diagnostics, MemoryIsShownInWholeMegabytes) {
    OpenMenu();
    Choose("Memory");
    Choose("Heap");
    Choose("Resident");
    player.Tap("HeapWidget_hud");
    // The pattern has to match the whole text, so a decimal fraction would fail. The heap may read
    // 0Mb, but the resident figure must start with a digit from 1 to 9.
    EXPECT_THAT(player.TextOf("HeapWidget_hud"), testing::MatchesRegex("[0-9]{1,4}Mb"));
    EXPECT_THAT(player.TextOf("MemoryWidget_hud"), testing::MatchesRegex("[1-9][0-9]{0,4}Mb"));
}

TEST_F(Console, ThreadedLinesAreCountedByKindUntilTheFullViewIsMinimised) {
    // Joining at once fixes the order: this line is written before "careful", which the last check
    // depends on.
    std::thread{[] { log::Info("from afar"); }}.join();
    log::Warning("careful");
    // Error, Assert and Exception share one counter, hence the 3 at the end of the expected text.
    for (const auto kind : {log::Kind::Error, log::Kind::Assert, log::Kind::Exception}) log::Write(kind, "bad");
    run.TakeExceptions();
    run.Frame();
    EXPECT_EQ(player.TextOf("Minimised"), "<color=#FFFFFF>1</color>/<color=#FFEB04>1</color>/<color=#FF0000>3</color>");

    Tap("Minimised");
    EXPECT_THAT(player.Texts("Filters"), ElementsAre("Logs", "1", "Warnings", "1", "Errors", "3"));
    Tap("Shrink");
    EXPECT_THAT(Lines("Preview"), testing::Contains("careful"));
    Tap("Expand");
    // Minimising the full view sets the counters back to zero but keeps the lines, as the two
    // checks below show.
    Tap("Minimise");
    Tap("Minimised");
    EXPECT_THAT(player.Texts("Filters"), ElementsAre("Logs", "0", "Warnings", "0", "Errors", "0"));
    EXPECT_THAT(Lines(), ElementsAre("from afar", "careful", "bad", "bad", "bad"));
}

TEST_F(Console, OneFilterAtATimeHidesTheOtherKindsAlsoAsTheyArrive) {
    log::Info("note");
    log::Warning("careful");
    Tap("Minimised");
    Tap("Warnings");
    EXPECT_THAT(Lines(), ElementsAre("careful"));
    // Choosing Logs replaces the Warnings filter instead of adding to it. "again" arrives while
    // its kind is hidden, and it must still be stored, because tapping Logs once more lifts the
    // filter and shows all three in order.
    Tap("Logs");
    log::Warning("again");
    run.Frame();
    EXPECT_THAT(Lines(), ElementsAre("note"));
    Tap("Logs");
    EXPECT_THAT(Lines(), ElementsAre("note", "careful", "again"));
}

TEST_F(Console, ALongLineIsCutAndATapShowsItsOriginUntilAllIsCleared) {
    // In UTF-16 each of the 199 letters takes one unit and the emoji two, units 200 and 201. The
    // expected line ends after the letters, so the emoji goes as a whole and no half of it is left
    // behind.
    log::Info(unicode::Encode(std::u32string(199, U'ж') + U"😀 and more"));
    Tap("Minimised");
    EXPECT_THAT(Lines(), ElementsAre(unicode::Encode(std::u32string(199, U'ж'))));
    Tap("Full/Line");
    // The origin is the source file of the log call, so renaming this file means changing the
    // expected text.
    EXPECT_THAT(player.TextOf("Full/Origin"), testing::HasSubstr("diagnostics_test.cpp"));

    Tap("Clear");
    EXPECT_THAT(Lines(), testing::IsEmpty());
    EXPECT_EQ(player.TextOf("Full/Origin"), "");
    EXPECT_EQ(player.TextOf("Filters/Logs/Count"), "0");
}

TEST_F(Console, PastAThousandLinesOnlyTheNewestAreKeptAndShown) {
    Tap("Minimised");
    for (int line = 1; line <= 1001; ++line) log::Info(std::to_string(line));
    run.Frame();
    // With 1001 lines the list is still complete. One more cuts it to 101 in a single step,
    // instead of dropping one line for each new one. The counter ignores the cut and reads 1002.
    EXPECT_EQ(List().Count(), 1001);
    log::Info("1002");
    run.Frame();
    EXPECT_EQ(List().Count(), 101);
    EXPECT_EQ(Lines().back(), "1002");
    EXPECT_EQ(player.TextOf("Filters/Logs/Count"), "1002");
}

TEST_F(Console, DismissingItWithLinesOnTheirWayLeavesNothingBehind) {
    OpenMenu();
    // The fixture left the console open, so this choice closes it. What is alive after the wait is
    // the baseline for the comparison at the end.
    Choose("Console");
    run.Wait(1);
    const LiveCounts closed = run.GetEngine().CountLive();
    Choose("Console");
    log::Info("on its way");
    // No frame is run between the log call and the dismissal, so the line is still undelivered
    // when the widget goes. The hook then logs another before each frame, which would expose a
    // listener that outlived the widget.
    player.Find("Choices/Console").Get<HUDNode>()->DismissWidget();
    run.beforeFrame = [](float) { log::Info("more"); };
    run.Wait(1);
    EXPECT_EQ(run.GetEngine().CountLive(), closed);
}

}  // namespace
}  // namespace orvenda
