/*
 * Feeds `Account` with statistics and VIP end dates and checks the level progress, the days shown
 * and the announcement of expiry. The state is reached through static calls, but a component has
 * to be added and run for a frame first.
 */
#include "foundation/account.hpp"

#include <limits>

#include "engine/clock.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

constexpr double kDay = 24 * 60 * 60;

class AccountTest : public EngineTest {
protected:
    AccountTest() {
        root.Add<Account>();
        run.Frame();
    }

    static void EndVipIn(double seconds) {
        Account::SetVIPEndDate(Clock::WallMilliseconds() + static_cast<std::int64_t>(seconds * 1000));
    }
};

TEST_F(AccountTest, StatsKeepTheBestScoreWhenTheServerSendsNone) {
    EXPECT_FLOAT_EQ(Account::LevelProgress(), 0.5F);
    Account::setStats({.bestScore = 350});
    EXPECT_FLOAT_EQ(Account::LevelProgress(), 0) << "a level without a span";

    Account::setStats({.red = 1, .green = 2, .yellow = 3, .lowedge = 100, .edge = 500, .points = 200});
    // The second call leaves out the best score, which must not wipe the 350. Progress is (200 -
    // 100) / (500 - 100) = 0.25.
    EXPECT_EQ(Account::currentBestScore, 350);
    EXPECT_FLOAT_EQ(Account::LevelProgress(), 0.25F);
    EXPECT_EQ(run.Log().back().text, "setStats red: 1 green: 2 gold: 3");
}

TEST_F(AccountTest, VipDaysAreTheWholeDaysLeftPlusOne) {
    // The days are cut towards zero before one is added: -0.5 gives 0 + 1 and -1.5 gives -1 + 1.
    for (const auto& [days, shown] : {std::pair{2.5, 3}, {0.2, 1}, {-0.5, 1}, {-1.5, 0}}) {
        EndVipIn(days * kDay);
        EXPECT_EQ(Account::GetVipDays(), shown) << days;
    }
    Account::SetVIPEndDate(std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(Account::GetVipDays(), 0);
}

TEST_F(AccountTest, OnlyTheLatestFutureVipEndIsAnnounced) {
    int expiries = 0;
    Account::onVIPExpired.Connect(root, [&expiries] { ++expiries; });
    run.frameTime = 0.25F;
    EndVipIn(-10);
    EndVipIn(50);
    // Replaces the end at 50 s, which therefore passes in silence, as does the one already in the
    // past.
    EndVipIn(150);
    run.Wait(175);
    EXPECT_EQ(expiries, 0);
    run.Wait(600);
    EXPECT_EQ(expiries, 1);
}

}  // namespace
}  // namespace orvenda
