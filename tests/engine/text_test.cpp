/*
 * Lays out texts in boxes of many sizes and checks their lines, fitted size and overflow, then
 * renders hostile input and watches the glyph atlas. `Show` does the set-up: it adds a text and
 * brings it to life at once, so lines can be read without a frame. Box widths come from a measured
 * width where the font would otherwise decide the result.
 */
#include "engine/ui/text.hpp"

#include "engine/assets.hpp"
#include "engine/run_state.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Texts : public EngineTest {
protected:
    Text& Show(std::string_view text, Vec2 box, const TextStyle& style = {.size = 40, .align = Align::Left}) {
        Text& shown = root.AddChild("Text", place::Centre({}, box)).Add<Text>(style, text);
        CreateNewComponents();
        return shown;
    }
};

TEST_F(Texts, WrapThenShrinkThenAreCut) {
    const float full = Show("Добър вечер", {1000, 50}).PreferredWidth();

    // Two lines fit into a height of 100, so the text wraps and keeps its size. Shrinking is for
    // what wrapping cannot solve.
    const Text& wrapped = Show("Добър вечер", {full * 0.8F, 100});
    EXPECT_THAT(wrapped.Lines(), ElementsAre("Добър", "вечер"));
    EXPECT_EQ(wrapped.FittedSize(), 40);

    const Text& shrunk = Show("Добър вечер", {full * 0.8F, 50});
    EXPECT_THAT(shrunk.Lines(), ElementsAre("Добър вечер"));
    // A height of 50 leaves room for one line, and 0.8 of the width asks for 0.8 * 40 = 32.
    EXPECT_NEAR(shrunk.FittedSize(), 32, 1);
    EXPECT_FALSE(shrunk.Overflows());

    const Text& cut = Show("Добър вечер", {full * 0.5F, 50});
    EXPECT_THAT(cut.Lines(), ElementsAre(EndsWith("…")));
    // Half the width would ask for size 20, but shrinking stops at 26 here, and the rest is cut
    // with an ellipsis.
    EXPECT_EQ(cut.FittedSize(), 26);
    EXPECT_TRUE(cut.Overflows());
}

TEST_F(Texts, FitTheBoxThatTheyMeasureForThemselves) {
    Text& line = Show("1", {0, 50}, {.fit = TextFit::Width, .outline = 3});
    line.SetText("Two words");
    EXPECT_THAT(line.Lines(), ElementsAre("Two words"));
    // A box that takes its width from the text, outline included, must be wide enough not to make
    // that text wrap or shrink.
    EXPECT_EQ(line.FittedSize(), line.style.size);

    const Text& paragraph = Show("One\nand some more words", {200, 0}, {.fit = TextFit::Height});
    EXPECT_THAT(paragraph.Lines(), testing::SizeIs(testing::Ge(3)));
    EXPECT_EQ(paragraph.FittedSize(), paragraph.style.size);
}

TEST_F(Texts, ReadMarkUpOnlyWhenAskedTo) {
    constexpr std::string_view kWritten = "<b>a</b><color=#FF0000>b</color><sprite=kit/chip_red><i>1<2";
    EXPECT_THAT(Show(kWritten, {1900, 50}).Lines(), ElementsAre(kWritten));
    // Known tags vanish and the sprite leaves no characters, while `<i>` and a lone `<` stay as
    // written.
    EXPECT_THAT(Show(kWritten, {1900, 50}, {.markup = true}).Lines(), ElementsAre("ab<i>1<2"));

    Text& cost = Show("chip  500", {400, 50});
    cost.AddIcon("chip", Art("kit/chip_red"));
    EXPECT_THAT(cost.Lines(), ElementsAre("  500"));
}

TEST_F(Texts, DrawAnyBytesInAnyBox) {
    EXPECT_FALSE(Show("Ա։", {400, 50}).LacksGlyph());
    EXPECT_TRUE(Show("漢", {400, 50}).LacksGlyph());
    // The explicit length of 7 keeps the zero byte, which would otherwise end the string. The
    // first two bytes are not valid UTF-8.
    for (const std::string& text : {std::string{"\xFF\xC3\n\n \0\t", 7}, std::string(100'000, 'W')}) {
        for (const Vec2 box : {Vec2{}, Vec2{-10, -10}, Vec2{1, 900}, Vec2{300, 50}}) Show(text, box);
    }
    run.Frame();
    EXPECT_TRUE(run.GetEngine().Render());
}

TEST_F(Texts, DoNotPileUpGlyphsWhileTheyAreScaled) {
    Text& text = Show("The quick brown fox 0123456789", {1200, 100}, {.size = 60, .outline = 3});
    for (int frame = 0; frame < 300; ++frame) {
        // The scale swings between 0 and 1.3, through many sizes. Glyphs stored anew for each of
        // them would fill further pages.
        text.GetNode().SetScale(PingPong(static_cast<float>(frame) * 0.013F, 1.3F));
        run.Frame();
        run.GetEngine().Render();
    }
    EXPECT_EQ(PerRun<text::GlyphAtlas>().PageCount(), 1);
}

}  // namespace
}  // namespace orvenda
