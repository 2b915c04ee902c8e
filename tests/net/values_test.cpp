/*
 * Checks how the client reads and writes values at its edges: one-letter card codes, JSON text,
 * loose conversions to plain types, and the hiding of secrets. The tests are largely tables of an
 * input and its exact result, with the input printed when a case fails. Malformed input is
 * expected to give a defined value, such as a missing node, a replacement character or zero, while
 * a card number out of range throws.
 */
#include <gmock/gmock.h>

#include "net/card_deserializer.hpp"
#include "net/convert.hpp"
#include "net/redaction.hpp"
#include "platform/log.hpp"

namespace orvenda {
namespace {

// The letters run a to z and then A to F, eight for each card type, so a letter's place is type *
// 8 + number: "x" is 2 * 8 + 7 = 23, and "A" is 3 * 8 + 2 = 26.
TEST(CardCode, LettersAndCardsMatch) {
    const std::pair<const char*, CardId> cases[] = {{"a", {0, 0}}, {"h", {0, 7}}, {"i", {1, 0}}, {"x", {2, 7}},
                                                    {"y", {3, 0}}, {"A", {3, 2}}, {"F", {3, 7}}};
    for (const auto& [letter, card] : cases) {
        CardId read{9, 9};
        CardDeserializer::GetNumbers(letter, read.cardType, read.cardNumber);
        EXPECT_EQ(read, card) << letter;
        EXPECT_EQ(CardDeserializer::GetCard(card.cardType, card.cardNumber), letter);
    }
    // "G" is one past the last letter. No letter stands for {9, 9}, so finding it again shows that
    // a refused code leaves both outputs untouched.
    for (const char* foreign : {"G", "", "ab", "a "}) {
        CardId read{9, 9};
        CardDeserializer::GetNumbers(foreign, read.cardType, read.cardNumber);
        EXPECT_EQ(read, (CardId{9, 9})) << foreign;
    }
    // Without the range check, 0 * 8 + 8 would give "i", which is the first card of the next type.
    EXPECT_THROW(CardDeserializer::GetCard(0, 8), std::out_of_range);
}

TEST(Json, KeepsKeyOrderAndEscapesForTheSocket) {
    const JsonNode value = JsonNode::Parse(R"({"z": "\u0416\/\n\"\u007f😀", "a": [1, 2.5, null, true]})");
    EXPECT_EQ(value["z"].String(), "Ж/\n\"\x7f😀");
    // The emoji lies above U+FFFF, so it takes two escapes, d83d and de00. DEL is escaped as well,
    // though it is ASCII, and the slash comes back bare.
    EXPECT_EQ(value.AsciiText(), R"({"z":"\u0416/\n\"\u007f\ud83d\ude00","a":[1,2.5,null,true]})");
    EXPECT_FALSE(value["a"][9]["deeper"].Exists());
}

TEST(Json, ReadsANameThatWasCutInsideAnEmoji) {
    EXPECT_EQ(JsonNode::Parse(R"("\ude00 \ud83d\ud83d\ude00 \\ud83d \uD83D")").String(),
              "\uFFFD \uFFFD😀 \\ud83d \uFFFD");
    EXPECT_FALSE(JsonNode::Parse(R"("\ud83d\u)").Exists());
}

TEST(Json, ReadsEachIllFormedUtf8SequenceAsOneReplacement) {
    // Bytes that begin a valid letter but are cut off count as one: E2 82 gives one replacement.
    // Where the second byte is already impossible, each byte counts alone: E0 80 AF gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"Ива\xD0", "Ива\uFFFD"},                                    // a name cut inside its last letter
        {"\xE2\x82 \xF0\x9F\x98 ok", "\uFFFD \uFFFD ok"},            // cut three- and four-byte letters
        {"\x80\xBF", "\uFFFD\uFFFD"},                                // continuations without a lead
        {"\xC0\xAF\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong forms
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},                      // a surrogate written out
        {"\xF4\x90\x80\x80\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF, and a byte never used
        {"€😀\xDF", "€😀\uFFFD"},
    };
    for (const auto& [bytes, read] : cases) {
        // The closing quote follows the cut letter directly. A reader that took it for the missing
        // continuation byte would lose the second gift.
        const JsonNode reply = JsonNode::Parse(R"({"gifts":[{"name":")" + bytes + R"("},{"name":"b"}]})");
        EXPECT_EQ(reply["gifts"][0]["name"].String(), read) << bytes;
        EXPECT_EQ(reply["gifts"][1]["name"].String(), "b");
    }
    EXPECT_FALSE(JsonNode::Parse("\xD0").Exists());
}

TEST(Json, RefusesBrokenAndTooDeepTexts) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonNode::Parse(nested(JsonNode::kMaxDepth)).IsArray());
    // Without a depth limit, 500,000 brackets could exhaust the stack of a recursive parser.
    for (const std::string& text : {nested(JsonNode::kMaxDepth + 1), nested(500'000), {"{\"a\":"}, {"1 2"}, {""}}) {
        EXPECT_FALSE(JsonNode::Parse(text).Exists());
    }
}

TEST(Convert, IntegersFallBackToZeroWithAWarning) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 2147483648 is one more than
    // an int holds. A fraction is rounded as a number but refused inside a string.
    const struct {
        const char* json;
        int value;
        bool warns = false;
    } cases[] = {{"2.5", 2},      {"3.5", 4},         {R"(" +12 ")", 12},     {"true", 1},
                 {"null", 0},     {"1e300", 0, true}, {R"("12.0")", 0, true}, {"2147483648", 0, true},
                 {"[1]", 0, true}};
    for (const auto& [json, value, warns] : cases) {
        bool warned = false;
        const log::Tap tap{[&](const log::Record& record) { warned = record.text.starts_with("EXCEPTED:: "); }};
        EXPECT_EQ(Convert_ToInt32(JsonNode::Parse(json)), value) << json;
        EXPECT_EQ(warned, warns) << json;
    }
}

TEST(Convert, OtherKinds) {
    EXPECT_TRUE(Convert_ToBoolean(" TRUE "));
    EXPECT_TRUE(Convert_ToBoolean(0.5));
    EXPECT_FALSE(Convert_ToBoolean("yes"));
    EXPECT_EQ(Convert_ToDouble("0.25"), 0.25);
    EXPECT_EQ(Convert_ToString(true), "True");
    // The sum is 0.30000000000000004 as a double, so the text has fewer digits than an exact round
    // trip needs.
    EXPECT_EQ(Convert_ToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(Convert_ToString(nullptr), "");
}

TEST(Redaction, HidesSecretsEvenInBrokenText) {
    RememberSecret("remembered-secret");
    // An escaped quote does not end a value, a whole object is replaced at once, and a value cut
    // short is hidden to its end and closed. Null stays, as it gives nothing away.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"password" : "a\"b,", "x":1})", R"({"password":"***", "x":1})"},
        {R"({"receipt":{"a":[1,2]},"authToken":null})", R"({"receipt":"***","authToken":null})"},
        {R"({"token":"cut sho)", R"({"token":"***")"},
        {"wss://host/?token=abc.def failed", "wss://host/?token=*** failed"},
        {"bad remembered-secret!", "bad ***!"},
    };
    for (const auto& [text, redacted] : cases) EXPECT_EQ(Redact(text), redacted);
}

}  // namespace
}  // namespace orvenda
