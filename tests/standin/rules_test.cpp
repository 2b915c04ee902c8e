/*
 * Checks the rules of the card game as plain functions and small state objects, with no server or
 * clock. Cards are written as strings of one letter each, which CardsOf and Codes convert, so a
 * case reads as trick, hand and expected result. The tests go from single cards to declarations,
 * then to the auction, and end with whole rounds in which ChooseCard plays all four hands. Seats 0
 * and 2 are partners against 1 and 3.
 */
#include <gmock/gmock.h>

#include "standin/rules/bot.hpp"

// Hearts are a to h, diamonds i to p, spades q to x and clubs y to F, each as 7 8 9 10 J Q K A.
namespace orvenda::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHearts = 0;

std::vector<std::string> Words(const Declarations& declarations) {
    std::vector<std::string> words;
    for (const Declaration& each : declarations) words.push_back(each.word + ' ' + Codes(each.cards));
    return words;
}

TEST(Rules, SayWhichCardsMayBePlayed) {
    struct Case {
        const char* why;
        int contract;
        const char* trick;
        const char* hand;
        const char* legal;
    };
    // The trump order is J 9 A 10 K Q 8 7, so over a led ace of hearts (h) only the nine (c) and
    // the jack (e) will do. A trick is listed from its leader on: in "pi" the ace is the
    // partner's, while in "p" alone it is an opponent's.
    for (const Case& each : std::initializer_list<Case>{
             {"the leader is free", kHearts, "", "aiq", "aiq"},
             {"a plain suit is followed, high or low", kHearts, "o", "aipq", "ip"},
             {"a trump lead is overtaken", kHearts, "h", "abcei", "ce"},
             {"or else followed", kHearts, "e", "abi", "ab"},
             {"an opponent's trick is trumped", kHearts, "p", "aeq", "ae"},
             {"the partner's need not be", kHearts, "pi", "aq", "aq"},
             {"an opponent's trump is overtrumped", kHearts, "ph", "acq", "c"},
             {"and never undertrumped by force", kHearts, "pe", "acq", "acq"},
             {"a trumped suit is still followed", kHearts, "ia", "ejp", "jp"},
             {"all trumps goes higher in every suit", kAllTrumps, "p", "ikq", "k"},
             {"but one suit does not trump another", kAllTrumps, "i", "eq", "eq"},
             {"no trumps only follows", kNoTrumps, "o", "ipq", "ip"},
         }) {
        EXPECT_EQ(Codes(LegalCards(CardsOf(each.hand), CardsOf(each.trick), each.contract)), each.legal) << each.why;
    }
}

TEST(Rules, SayWhoTakesATrick) {
    EXPECT_EQ(WinningIndex(CardsOf("olmx"), kHearts), 1) << "the ten is above the king, and a stray ace is nothing";
    EXPECT_EQ(WinningIndex(CardsOf("plax"), kHearts), 2);
    EXPECT_EQ(WinningIndex(CardsOf("hcde"), kHearts), 3);
    // The jack of diamonds (m) is outside the suit led, so the nine of hearts (c) wins over the
    // ace and the ten.
    EXPECT_EQ(WinningIndex(CardsOf("hcdm"), kAllTrumps), 1);
    EXPECT_EQ(WinningIndex(CardsOf("echm"), kNoTrumps), 2);
}

TEST(Rules, FindDeclarationsAndCountOnlyTheBestTeams) {
    const auto find = [](const char* hand) { return FindDeclarations(CardsOf(hand), kHearts); };
    EXPECT_THAT(Words(find("abcmnopy")), ElementsAre("tierce abc", "quarte mnop"));
    EXPECT_THAT(Words(find("cdefgqry")), ElementsAre("quint cdefg"));
    // The jack of hearts (e) would also complete the run d e f, but it is already used among the
    // four jacks.
    EXPECT_THAT(Words(find("defmuCiq")), ElementsAre("4x emuC")) << "the jack serves once";
    // The letters g h i are neighbours but run from the king and ace of hearts to the seven of
    // diamonds.
    EXPECT_THAT(find("aiqyghkx"), IsEmpty()) << "four sevens are nothing, and a run ends with its suit";
    EXPECT_THAT(FindDeclarations(CardsOf("abcdefgh"), kNoTrumps), IsEmpty());

    // Sequences and fours are compared apart. The quarte of seat 2 is the best sequence, so its
    // partner's tierce counts too and that of seat 1 falls away, while seat 3 keeps its jacks.
    auto counting = KeepTheBest({find("abc"), find("nop"), find("qrst"), find("emuC")});
    EXPECT_THAT(counting, ElementsAre(testing::SizeIs(1), IsEmpty(), testing::SizeIs(1), testing::SizeIs(1)));
    // Equal best sequences on both sides cancel each other.
    EXPECT_THAT(KeepTheBest({find("abc"), find("ijk"), {}, {}}), testing::Each(IsEmpty()));
}

TEST(Rules, ClimbTheLadderAndLiftADoublingWithAHigherBid) {
    Bidding bidding;
    EXPECT_FALSE(bidding.Allows(0, Call::Contra));
    bidding.Take(0, Call::Spades);
    EXPECT_FALSE(bidding.Allows(1, Call::Spades));
    // Seat 2 is the bidder's partner, and only an opponent may double.
    EXPECT_FALSE(bidding.Allows(2, Call::Contra));
    EXPECT_FALSE(bidding.Allows(2, Call::Recontra));
    bidding.Take(1, Call::Contra);
    EXPECT_TRUE(bidding.Allows(2, Call::Recontra));
    EXPECT_FALSE(bidding.Allows(3, Call::Recontra));
    EXPECT_EQ(bidding.Multiplier(), 2);
    bidding.Take(2, Call::NoTrumps);
    // The higher bid has wiped out the doubling, so the factor falls from 2 to 1.
    EXPECT_EQ(bidding.Multiplier(), 1);
    // Three passes in a row after the last bid end the auction, and it must still be open before
    // each of them.
    for (const int seat : {3, 0, 1}) {
        EXPECT_FALSE(bidding.IsOver());
        bidding.Take(seat, Call::Pass);
    }
    EXPECT_TRUE(bidding.IsOver());
}

TEST(Rules, ReckonARound) {
    // Seat 0 holds all hearts and takes every trick: 162 + 90, a blot, and the best sequence with its partner's.
    const PerSeat<Cards> hands{CardsOf("abcdefgh"), CardsOf("ijlmqrtu"), CardsOf("knopsvyA"), CardsOf("wxzBCDEF")};
    const auto reckon = [&](int first, std::initializer_list<Call> calls) {
        Round round{hands, first};
        // The calls start at the seat given by first: with 1, seat 1 bids hearts and seat 2
        // doubles.
        for (const Call call : calls) round.Take(call);
        while (!round.bidding.IsOver()) round.Take(Call::Pass);
        // Seat 3 holds ten to ace of clubs (B to F), a quint that would compete with the hearts of
        // seat 0.
        round.declarations[3].clear();
        while (!round.IsOver()) round.Play(ChooseCard(round));
        return round.Reckon();
    };
    const RoundResult made = reckon(0, {Call::Hearts});
    EXPECT_THAT(made.points, ElementsAre(252, 0));
    // 252 points give 25, the quint 10, the blot 2 and the partner's tierce nop 2, which makes 39.
    EXPECT_THAT(made.score, ElementsAre(25 + 10 + 2 + 2, 0));
    EXPECT_TRUE(made.contractMade);
    EXPECT_THAT(reckon(0, {Call::Hearts, Call::Contra, Call::Recontra}).score, ElementsAre(4 * 39, 0));
    const RoundResult failed = reckon(1, {Call::Hearts, Call::Contra});
    // Seat 1 bid and its team took nothing, so the doubled 39 goes to the other side as 78.
    EXPECT_THAT(failed.score, ElementsAre(2 * 39, 0));
    EXPECT_FALSE(failed.contractMade);
}

}  // namespace
}  // namespace orvenda::standin
