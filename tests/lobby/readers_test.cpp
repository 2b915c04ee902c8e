/*
 * Checks the functions that turn the server's JSON into the lobby's data, and the rule for
 * nicknames, by calling them directly without client or server. The samples are built once and
 * varied with `With`, so a case differs from the good one in a single point. Broken configuration
 * is expected to throw `JsonError`, while a wheel reply that cannot be used gives an empty
 * optional.
 */
#include <gmock/gmock.h>

#include "lobby/game_config.hpp"
#include "lobby/nickname.hpp"
#include "lobby/reward_replies.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// The gaps matter: "big" does not say whether it is disabled, "bonus" has no rake, "training" has
// only a score target, and there is no "fast" room.
JsonNode Rooms() {
    return JsonNode::Parse(R"({
        "training": {"scoreEnd": 51},
        "micro": {"amount": 500, "rake": 50, "minLevel": 1, "disabled": false, "scoreEnd": 101},
        "big": {"amount": 5000, "rake": 500, "minLevel": 5, "scoreEnd": 151},
        "professional": {"amount": 2000000000, "rake": 1, "minLevel": 1, "disabled": true, "scoreEnd": 151},
        "bonus": {"amount": 150, "minLevel": 4, "disabled": false, "scoreEnd": 101},
        "tournaments": {"minLevel": 3}})");
}

JsonNode ConfigOf(const JsonNode& rooms) {
    return JsonNode::Object({{"rooms", rooms}, {"fastGameTime", 5'400'000}});
}

TEST(GameConfig, RoomsGiveCostsLocksAndScoreTargets) {
    const RoomsConfig rooms = ReadRooms(ConfigOf(Rooms()), 4);
    // The cost is amount plus rake, 500 + 50, and the win is twice the amount. A missing rake
    // counts as 0, so the bonus room costs 150.
    EXPECT_EQ(rooms.micro.cost, 550);
    EXPECT_EQ(rooms.micro.win, 1000);
    EXPECT_EQ(rooms.bonus.cost, 150);
    // Twice 2,000,000,000 does not fit a signed 32-bit number and would typically turn negative
    // there.
    EXPECT_GT(rooms.professional.win, 0);
    EXPECT_EQ(rooms.tournamentsMinLevel, 3);
    // At level 4 "big" is locked by its level, "fast" because it is absent and "professional"
    // because it is disabled, although its minimum is 1.
    EXPECT_THAT(rooms.locks.LockedAt(4), ElementsAre("big", "fast", "professional"));
    EXPECT_THAT(rooms.locks.LockedAt(5), ElementsAre("fast", "professional"));
    EXPECT_THAT(rooms.scoreEnd,
                ElementsAre(Key("big"), Key("bonus"), Pair("micro", 101), Key("professional"), Pair("training", 51)));

    const RoomsConfig withFast = ReadRooms(ConfigOf(Rooms().With("fast", Rooms()["micro"])), 4);
    EXPECT_THAT(withFast.locks.LockedAt(4), ElementsAre("big", "professional"));
    // 5,400,000 milliseconds divided by 3,600,000 per hour.
    EXPECT_FLOAT_EQ(withFast.fastGameHours, 1.5F);
}

TEST(GameConfig, AMissingKeyOrAQuotedNumberIsRefused) {
    // The same rooms are accepted at level 4; at 5 "big" comes within reach and its missing key
    // matters.
    EXPECT_THROW(ReadRooms(ConfigOf(Rooms()), 5), JsonError) << "a room within reach must say whether it is disabled";
    EXPECT_THROW(ReadRooms(ConfigOf(Rooms().With("micro", Rooms()["micro"].With("amount", "500"))), 4), JsonError);
    EXPECT_THROW(ReadRooms(JsonNode::Parse("[]"), 4), JsonError);
}

TEST(GameConfig, TheOfferIsOneDigitOrDigitsInQuotes) {
    // `type` is pasted in as raw JSON, so the caller decides whether the value is a number or a
    // quoted string. The end date of 5,000,000,000 needs more than 32 bits.
    const auto read = [](const std::string& type) {
        return ReadChipPacks(JsonNode::Parse(R"({"packs": {"chips": [{}, {"giftCards": true}], "hotOfferType": )" +
                                             type + R"(, "endDateTime": 5000000000}})"));
    };
    EXPECT_EQ(read("1").discount, 1);
    EXPECT_EQ(read(R"("3")").discount, 3);
    EXPECT_EQ(read("1").endDate, 5'000'000'000);
    EXPECT_TRUE(read("1").hasRealCard);
    // A bare number may have one digit only; quotes must hold digits, at least one.
    for (const char* bad : {"12", R"("")", R"("x")", "null"}) EXPECT_THROW(read(bad), JsonError) << bad;
}

TEST(GameConfig, VipPacksHaveAllThreeColoursAndFreeChipsSkipOtherTypes) {
    const JsonNode config = JsonNode::Parse(R"({
        "vipPacks": [{"id": 2, "type": "month", "show": false, "giftCards": false,
                      "bonus": [{"type": "red", "amount": 1}, {"type": "red", "amount": 1000}]}],
        "freeChips": [{"type": "like"}, {"type": "watch", "amount": 100}]})");
    const VipPacksConfig vip = ReadVipPacks(config);
    ASSERT_EQ(vip.packs.size(), 1U);
    EXPECT_TRUE(vip.packs[0].show);
    EXPECT_FALSE(vip.hasRealCard);
    // The later of two entries for one colour wins, so red is 1000 and not 1001; colours that are
    // not mentioned are filled in with 0.
    EXPECT_THAT(vip.packs[0].bonus, ElementsAre(Pair("green", 0), Pair("red", 1000), Pair("yellow", 0)));
    EXPECT_EQ(ReadFreeChips(config).videoChips, 100);
    EXPECT_EQ(ReadFreeChips(config).inviteChips, 0);
}

TEST(RewardReplies, OnlyAWholeWheelThatMayBeSpunIsRead) {
    std::vector sectors(WheelData::kSectors, JsonNode::Parse(R"({"kind": "red", "text": "500", "type": 9})"));
    sectors[7] = JsonNode::Parse(R"({"kind": "discount", "text": "x3", "type": 3, "date": 60000})");
    const JsonNode reply = JsonNode::Object({{"allowed", true}, {"segment", 7}, {"data", JsonNode::Array(sectors)}});

    const WheelData wheel = ReadWheelData(reply).value();
    EXPECT_EQ(wheel.labels[7], "x3");
    EXPECT_EQ(wheel.discountMultiplier, 3);
    EXPECT_EQ(wheel.discountTime, 60'000);
    // Sector 0 carries a type of 9, but it is no discount, so its type must not be taken for a
    // multiplier.
    EXPECT_EQ(ReadWheelData(reply.With("segment", 0)).value().discountMultiplier, 0);

    // Kinds are case-sensitive. The bad sector is not the winning one, so every sector has to be
    // checked.
    sectors.back() = JsonNode::Parse(R"({"kind": "Red", "text": "500"})");
    const JsonNode unknownPrize = reply.With("data", JsonNode::Array(sectors));
    // `unknownPrize` already holds the full number of sectors; from here on the list is one short,
    // for the case that tests its length.
    sectors.pop_back();
    for (const JsonNode& bad : {reply.With("allowed", false), reply.With("segment", 12), reply.With("segment", -1),
                                reply.With("data", JsonNode::Array(sectors)), unknownPrize}) {
        EXPECT_FALSE(ReadWheelData(bad)) << bad.Text();
    }
}

TEST(RewardReplies, ALevelUpSumsThePrizesOfAllItsLevels) {
    const LevelUpData levelUp = ReadLevelUp(JsonNode::Parse(R"({"bonus": [
        {"level": 5, "prize": [{"type": "red", "amount": 100}, {"type": "hat", "amount": 1}]},
        {"level": 6, "prize": [{"type": "red", "amount": 100}, {"type": "yellow", "amount": 7}]}]})"));
    // Red is 100 + 100 over both levels; the unknown "hat" is passed over without failing the
    // reply.
    EXPECT_THAT(levelUp.levels, ElementsAre("5", "6"));
    EXPECT_EQ(levelUp.prize, (ChipAmounts{.red = 200, .yellow = 7}));
}

TEST(Nickname, IsThreeOrMoreLettersDigitsAndUnderscores) {
    // Ё and ё lie outside the unbroken Unicode range from А to я and need their own check. Length
    // has no upper limit here.
    for (const char* good : {"abc", "Z_9", "Ёлка", "Ая_ё", "longer_than_any_field_takes"}) {
        EXPECT_TRUE(IsValidNickname(good)) << good;
    }
    // "Яя" is four bytes but two letters, so letters are what count. The last entry is not valid
    // UTF-8, and "ѝ" is Cyrillic yet not accepted.
    for (const char* bad : {"", "ab", "Яя", "a b", "für", "hey!", "abѝ", "ab\xFF"}) {
        EXPECT_FALSE(IsValidNickname(bad)) << bad;
    }
}

}  // namespace
}  // namespace orvenda
