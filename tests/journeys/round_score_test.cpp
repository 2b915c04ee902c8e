/*
 * Hands prepared round results to a staged table and reads the breakdown it draws. Rows are given
 * by name and must land in their own places, with a dash where there is nothing to show.
 */
#include <climits>

#include "harness/staged_table.hpp"
#include "journeys/journey.hpp"

namespace orvenda {
namespace {

using namespace testing;
using driver::Player;

class RoundScore : public Journey {
protected:
    void Show(const RoundBreakdown& round) {
        run.Wait(5);  // For the last one to close.
        table.RoundScore(round);
        run.Wait(1);
    }

    GameManager& table = harness::staged::OpenTable(client);
};

TEST_F(RoundScore, PlacesTheServersRowsAndStartsAfreshEachRound) {
    Show({.ownRows = {{"Order", 9}, {"Taken", 8}, {"tierce", 4, 2}, {"quint", 100}, {"4x", 50, 3}, {"Total", 162}},
          .otherRows = {{"Taken", 7}, {"blot", 2}, {"quarte", 5}, {"4x", 40}, {"total", 1}},
          .unroundedPlayerScores = {83, -1},
          .ribbonCase = "THEY LOSE",
          .ribbonColor = "brown",
          .trump = 4});
    // quint and 4x share a place, so 100 + 50 shows as 150. Order has no place of its own, the -1
    // adds no bracket to the other side's 7, and the lower-case total leaves a dash.
    EXPECT_THAT(Player::Texts("Breakdown/Us"), ElementsAre("8(83)", "4", "x2", "-", "-", "150", "x3", "162"));
    EXPECT_THAT(Player::Texts("Breakdown/Them"), ElementsAre("7", "-", "2", "5", "40", "-"));
    EXPECT_EQ(Player::TextOf("BrownRibbon"), "THEY LOST");
    EXPECT_TRUE(Player::Sees("Breakdown/Contract4"));
    EXPECT_FALSE(Player::Sees("Breakdown/Contra") || Player::Sees("YellowRibbon"));

    // No points before rounding, a contract and a colour that there are not, and a sum too large for its parts' type.
    Show({.ownRows = {{"Taken", 3}, {"quint", INT_MAX}, {"4x", 1}},
          .ribbonCase = "Draw",
          .ribbonColor = "?",
          .trump = 6});
    // INT_MAX and 1 make 2147483648. The dashes show that nothing of the first round is left over.
    EXPECT_THAT(Player::Texts("Breakdown/Us"), ElementsAre("3", "-", "-", "-", "2147483648", "-"));
    EXPECT_EQ(Player::TextOf("BrownRibbon"), "Draw");
    EXPECT_FALSE(Player::Sees("Breakdown/Contract4"));

    // Show has already let one second pass, so the breakdown must stand at 4.9 seconds and be gone
    // by 5.6.
    run.Wait(3.9);
    EXPECT_TRUE(Player::Sees("Breakdown"));
    run.Wait(0.7);
    EXPECT_FALSE(Player::Sees("Breakdown"));
}

TEST_F(RoundScore, ShowsHowADoubledScoreWasReached) {
    // contraX2 gives a factor of 2 and contraX4 one of 4, which wins when both are set; orderX2
    // adds one. The fourth row thus has 4 + 1 = 5, and 130 / 5 is 26.
    const struct {
        int us, them;
        bool orderX2, contraX2, contraX4;
        const char* line;
    } rounds[]{
        {162, 0, false, true, false, "81 x 2 = 162"},
        {0, 0, true, true, false, "54 x 3 = 162"},  // Without a total, that of the round before.
        {7, 104, false, false, true, "26 x 4 = 104"},
        {130, 0, true, true, true, "26 x 5 = 130"},
        {25, 0, false, true, false, "12 x 2 = 25"},  // Halves go to the even number.
        {27, 0, false, true, false, "14 x 2 = 27"},
    };
    for (const auto& round : rounds) {
        Show({.ownRows = {{"tierce", 4, 2}, {"Total", round.us}},
              .otherRows = {{"Total", round.them}},
              .orderX2 = round.orderX2,
              .contraX2 = round.contraX2,
              .contraX4 = round.contraX4});
        EXPECT_EQ(Player::TextOf("Breakdown/Contra"), round.line);
        // The tierce row carries a 2, which shows as x2 unless orderX2 is set.
        EXPECT_EQ(Player::SeesText("x2"), !round.orderX2) << round.line;
    }
}

}  // namespace
}  // namespace orvenda
