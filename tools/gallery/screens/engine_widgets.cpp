/*
 * Lays out the engine's widgets in three columns on an empty scene: texts on the left, controls in
 * the middle, pictures and a long list on the right. The walk then scrolls, types and selects as a
 * player would, and photographs the sheet twice, the second time with the dropdown tapped. The
 * sample words follow the visit's language, so both alphabets go through the same boxes.
 */
#include <fmt/core.h>

#include "gallery/gallery.hpp"
#include "scenes/kit/kit.hpp"

namespace orvenda::gallery {
namespace {

using namespace kit;

// The columns stand 630 apart, which leaves 40 between neighbours. A wider column must also move
// the positions given to Sheet.
constexpr float kColumnWidth = 590;

struct Samples {
    std::string title, sentence, paragraph, name;
};

// Any language but Bulgarian gets the English samples. The same boxes take either set, so a longer
// sample here can make a text overflow and the gallery report a fault.
Samples SamplesIn(Language language) {
    if (language == Language::Bulgarian) {
        return {"Ниво 10", "Щъркелът дойде за белот",
                "Печели отборът, който първи събере 151 точки в края на раздаване.", "Йордан Щерев"};
    }
    return {"Level 10", "Today's lucky jack of spades",
            "The team that is first to reach 151 points at the end of a deal wins the game.", "Jacqueline"};
}

Node& Sheet(Node& parent, float x) {
    return Column(parent, "Column", place::Centre({x, 0}, {kColumnWidth, 1020}), 14, anchor::kTop);
}

// The faint wash makes the edges of the box visible, so that alignment and overflow can be judged
// by eye. Returns the text rather than the box, for the caller to add an icon or turn it.
Text& Boxed(Node& column, Vec2 size, const Style& style, std::string_view text) {
    Node& box = Wash(column, "Box", kBlack.WithAlpha(0.25F), Sized(size.x, size.y)).GetNode();
    return Label(box, "Text", place::Fill(), style, text);
}

void AddTexts(Node& column, const Samples& samples) {
    const Vec2 line{kColumnWidth, 56};
    Boxed(column, {kColumnWidth, 120}, type::kHero.Outlined(5), samples.title);
    Boxed(column, line, type::kHeading.Size(40), samples.sentence);
    Boxed(column, line, type::kButton.Outlined().Left(), samples.sentence);
    Boxed(column, line, type::kCaption.Size(26).Right(), samples.sentence);
    // Narrower than the column, so the same sentence has to fit into 330 instead of 590.
    Boxed(column, {330, 56}, type::kBody, samples.sentence);
    Boxed(column, {kColumnWidth, 150}, type::kBody, samples.paragraph);
    Boxed(column, {kColumnWidth, 110}, type::kCaption.Left().Top(), samples.paragraph);
    Boxed(column, line, type::kBody.Markup(), "<b>A</b> <color=#FF8D82>K ♥</color> <sprite=kit/chip_gold_small> 1 250");
    // Mixes Armenian, Greek and symbols in one line, to show glyphs that the samples of neither
    // language need.
    Boxed(column, line, type::kBody, "<b>Արամ։</b> Ελένη ♠ ★ €");
    Boxed(column, line, type::kNumber, "chip  25 000").AddIcon("chip", Art("kit/chip_red_small"));
    Node& turned = Boxed(column, {400, 90}, type::kTitle.Outlined(), samples.title).GetNode();
    turned.rotation = 8;
    turned.SetScale(1.2F);
}

void AddControls(Node& column, const Samples& samples) {
    const Placement line = Sized(kColumnWidth, 88);
    Node& buttons = Row(column, "Buttons", Sized(kColumnWidth, 100), 20);
    PrimaryButton(buttons, "On", Sized(280, 100)).label->SetText(samples.title);
    const ButtonParts off = PrimaryButton(buttons, "Off", Sized(280, 100));
    off.label->SetText(samples.title);
    off.button->interactable = false;
    CheckBox(column, "Check", line, true).label->SetText(samples.sentence);
    // The group is a component added to the column itself, and this box is its one member here.
    // The box above has no group.
    CheckBox(column, "Radio", line, false, &column.Add<ToggleGroup>()).label->SetText(samples.sentence);
    Bar(column, "Bar", Sized(kColumnWidth, 36)).slider->SetValue(0.6F);
    Field(column, "Empty", line).placeholder->SetText(samples.name);
    Field(column, "Long", line).input->SetText(samples.paragraph);
    // Left empty here, since Walk finds it by its name and types into it.
    Field(column, "Name", line);
    std::vector<std::string> options;
    for (int place = 1; place <= 40; ++place) options.push_back(fmt::format("{}. {}", place, samples.name));
    Dropdown& choice = Choice(column, "Choice", line);
    choice.SetOptions(std::move(options));
    choice.SetValue(7);
}

// A row of the long list. Build makes the node once, and Reload fills in the number for whichever
// index the list gives it, so a row must keep nothing that belongs to an earlier index. Index 0
// reads 1 and index 299 reads 300.
struct NumberedRow final : ListRow {
    void Reload(int index) override { GetNode().GetInChildren<Text>()->SetNumber(index + 1); }

    static ListRow& Build(Node& parent) {
        Node& row = Panel(parent, "Row", {}, Material::Row).GetNode();
        Label(row, "Number", place::Fill(), type::kNumber);
        return row.Add<NumberedRow>();
    }
};

void AddPictures(Node& column) {
    // Seven fills and five other pictures make three rows of four: 3 x 130 and two gaps of 14 take
    // 418 of the 420 in height. A thirteenth picture would need a taller grid.
    Node& grid = Grid(column, "Pictures", Sized(kColumnWidth, 420), 4, 14);
    const Placement cell = Sized(130, 130);
    using enum Image::Fill;
    for (const Image::Fill fill : {Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise}) {
        Image& chip = Artwork(grid, "Fill", cell, "kit/chip_gold");
        chip.fill = fill;
        // Neither empty nor full, so that the direction of a partial fill can be told from the
        // picture.
        chip.fillAmount = 0.65F;
    }
    Artwork(grid, "Shine", cell, "kit/chip_red").shine.offset = 0;
    Artwork(grid, "Tint", cell, "kit/chip_gold", kGain);
    Plate(grid, "Sliced", cell, "kit/panel_walnut");
    Avatar(grid, "RoundMask", cell);
    Glow(grid, cell);
}

void Walk(Visit& visit) {
    const Samples samples = SamplesIn(visit.language);
    Node& root = visit.LaunchEmpty();
    FeltBackground(root);
    AddTexts(Sheet(root, -630), samples);
    AddControls(Sheet(root, 0), samples);
    Node& right = Sheet(root, 630);
    AddPictures(right);
    List(right, "Rows", Sized(kColumnWidth, 560), NumberedRow::Build, 88).list->SetCount(300);
    // Runs a frame before the first input, so that the new nodes have been through one update when
    // the player looks for them.
    visit.run.Frame();

    visit.player.Wheel("Rows", {0, -20});
    visit.player.Tap("Name");
    visit.player.Type(samples.name);
    // Moves back five times within the name just typed, so the picture shows the field in the
    // middle of an edit.
    for (int i = 0; i < 5; ++i) visit.player.Press(platform::Key::Left, true);
    visit.run.Wait(0.5);
    visit.Shoot("engine-widgets");
    visit.player.Tap("Choice");
    visit.run.Wait(0.5);
    visit.Shoot("engine-dropdown");
}

const Tour engineWidgets{"engine", Walk};

}  // namespace
}  // namespace orvenda::gallery
