/*
 * Builds the panel with the result of a round and hands Won_Info the parts it works on. Cell is
 * the one grid behind it: the stripes, the row labels and both score columns ask it for their
 * boxes, so they stay level with one another. BuildRoundScore makes the body, the paper and the
 * sheet first, then lays the ruling so that it comes under the texts. Won_Info is added last, when
 * the nodes it refers to exist.
 */
#include "scenes/table/round_score.hpp"

#include "localisation/binders/table_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/table/pictures.hpp"
#include "table/won_info.hpp"

namespace orvenda {
namespace {

// Node names by row index, not texts on the screen. Their order must follow Won_Info::Row, since
// BuildColumn looks them up with the row number.
constexpr std::array<const char*, Won_Info::kRowCount> kRowNames{"Taken", "Tierce", "Blot", "Quarte", "Quint", "Total"};
constexpr float kHeaderHeight = 96;
constexpr float kRowHeight = 68;
constexpr float kTotalHeight = 96;
constexpr float kSheetMargin = 22;
// The score columns are 250 wide with their middles 264 apart, so 14 stays free between them for a
// ruled line.
constexpr float kColumnWidth = 250;
constexpr float kLabelX = -262;
constexpr float kUsX = -2;
constexpr float kThemX = 262;

constexpr kit::Style kEntry = kit::type::kNumber.Size(44).Inked();

/// A place in a row of the sheet, `x` from the middle.
Placement Cell(int row, float x, float width = kColumnWidth) {
    // Rows are evenly spaced from the header down: row 2 starts at 96 + 68 * 2 = 232. The total
    // can be taller than the others because it is the last row and has nothing below it to push
    // down.
    const float top = kHeaderHeight + kRowHeight * static_cast<float>(row);
    return place::At(anchor::kTop, {x, -top}, {width, row == Won_Info::kTotal ? kTotalHeight : kRowHeight});
}

Placement Heading(float x) {
    return place::At(anchor::kTop, {x, 0}, {kColumnWidth, kHeaderHeight});
}

/// The stripes and lines of the paper.
void BuildRuling(Node& sheet) {
    // Read from the sheet itself, which therefore needs its placement before this runs.
    const float width = sheet.Width();
    // Every second row from 0 gets a stripe. The loop stops before the total, which has a brass
    // plate of its own.
    for (int row = 0; row < Won_Info::kTotal; row += 2) {
        kit::Plate(sheet, "Stripe", Cell(row, 0, width), "kit/rounded", kit::kFadedInk.WithAlpha(0.14F));
    }
    kit::Plate(sheet, "Sum", Cell(Won_Info::kTotal, 0, width), "kit/rounded", kit::kBrass.WithAlpha(0.75F));
    // The lines stand midway between neighbouring columns, at x -132 and 130.
    for (const float x : {(kLabelX + kUsX) / 2, (kUsX + kThemX) / 2}) {
        // The height is 96 + 5 * 68 - 26 = 410. Starting 18 below the top, a line ends at 428, 8
        // short of the total row at 436.
        const Placement line = place::At(anchor::kTop, {x, -18}, {2, kHeaderHeight + 5 * kRowHeight - 26});
        kit::Wash(sheet, "Line", kit::kFadedInk.WithAlpha(0.4F), line);
    }
}

Won_Info::Column BuildColumn(Node& sheet, std::string name, float x) {
    Node& node = sheet.AddChild(std::move(name));
    Won_Info::Column column;
    for (int row = 0; row < Won_Info::kRowCount; ++row) {
        column.txt_scores[row] =
            &kit::Label(node, kRowNames[row], Cell(row, x), row == Won_Info::kTotal ? kEntry.Size(66) : kEntry);
    }
    // Badges exist only for the rows from kTierce up to the total, so the index is shifted and
    // kTierce has badge 0. A badge is a child of its score's node and so moves along with it.
    for (int row = Won_Info::kTierce; row < Won_Info::kTotal; ++row) {
        const Placement at = place::At(anchor::kRight, {-4, 0}, {68, 44});
        Node& badge =
            kit::Plate(column.txt_scores[row]->GetNode(), "Badge", at, "kit/rounded", kit::kCrimson).GetNode();
        column.badges[row - Won_Info::kTierce] = {
            &badge, &kit::Label(badge, "Times", place::Fill(), kit::type::kNumber.Size(30))};
    }
    return column;
}

EndRoundTexts BuildLabels(Node& sheet) {
    const kit::Style heading = kit::type::kHeading.Size(48).OneLine();
    const auto label = [&sheet](Won_Info::Row row) {
        const kit::Style style = row == Won_Info::kTotal ? kit::type::kHeading.Size(48) : kit::type::kBody.Size(40);
        return &kit::Label(sheet, "Label", Cell(row, kLabelX, 210), style.Inked().OneLine().Left());
    };
    // A plain number needs no translation, so this label is not among the texts handed to
    // Localization_EndRound.
    label(Won_Info::kQuarte)->SetText("50");
    return {.txt_us = &kit::Label(sheet, "UsHeading", Heading(kUsX), heading.Inked(kit::kFelt)),
            .txt_them = &kit::Label(sheet, "ThemHeading", Heading(kThemX), heading.Inked(kit::kCrimson)),
            .txt_taken = label(Won_Info::kTaken),
            .txt_tierce = label(Won_Info::kTierce),
            .txt_blot = label(Won_Info::kBlot),
            .txt_1004x = label(Won_Info::kQuintAndFours),
            .txt_total = label(Won_Info::kTotal)};
}

PerContract<Image*> BuildContracts(Node& sheet) {
    const PerContract<Sprite> symbols = ContractSymbols();
    PerContract<Image*> images{};
    for (int contract = 0; contract < kContractCount; ++contract) {
        // The images share one spot in the header, at x -330, and cover one another. That is why
        // Won_Info gets the whole set, indexed by contract.
        images[contract] = &kit::Artwork(sheet, "Contract" + std::to_string(contract),
                                         place::At(anchor::kTop, {kLabelX - 68, -6}, {84, 84}), {});
        images[contract]->sprite = symbols[contract];
    }
    return images;
}

}  // namespace

void BuildRoundScore(Node& parent) {
    const auto screen = kit::Screen(parent, "Breakdown", kit::order::kTablePanels);
    Node& body = kit::RaisedPanel(screen.root, "Body", place::Centre({0, -30}, {900, 700}), kit::Material::Walnut);
    Node& paper = kit::Panel(body, "Paper", place::Fill({28, 64, 28, 28}), kit::Material::Paper).GetNode();

    // Leaves 900 - 2 * 28 - 2 * 22 = 800 in width and 700 - 92 - 66 = 542 in height, enough for
    // the 96 + 340 + 96 = 532 of the header and the rows.
    Node& sheet = paper.AddChild("Sheet", place::Fill({kSheetMargin, 44, kSheetMargin, kSheetMargin}));
    BuildRuling(sheet);
    const PerContract<Image*> trumps = BuildContracts(sheet);
    // The group is on the sheet, so the columns and the contra plate added below belong to it as
    // well.
    CanvasGroup& rows = sheet.Add<CanvasGroup>();
    screen.root.Add<Localization_EndRound>(BuildLabels(sheet));
    const Won_Info::Column us = BuildColumn(sheet, "Us", kUsX);
    const Won_Info::Column them = BuildColumn(sheet, "Them", kThemX);

    const Placement underSheet = place::Around(anchor::kBottom, {0, -50}, {480, 80});
    Node& contra = kit::Plate(sheet, "Contra", underSheet, "kit/title_plate").GetNode();
    Text& contraSum = kit::Label(contra, "Sum", place::Fill({60, 6, 60, 10}), kit::type::kNumber.Size(42));

    const auto ribbon = [&body](const char* name, kit::Cloth cloth) {
        return kit::RibbonBanner(body, name, place::Around(anchor::kTop, {0, -26}, {830, 128}), {cloth}).controller;
    };
    // The three ribbons lie in the same place. Their order here is the order of class_ribbons.
    const std::array ribbons{ribbon("YellowRibbon", kit::Cloth::Yellow), ribbon("RedRibbon", kit::Cloth::Red),
                             ribbon("BrownRibbon", kit::Cloth::Brown)};

    // Switched off before Won_Info is added, so the screen starts hidden.
    screen.root.SetActive(false);
    screen.root.Add<Won_Info>({.us = us,
                               .them = them,
                               .obj_redText = contra,
                               .txt_redText = contraSum,
                               .class_ribbons = ribbons,
                               .img_trumps = trumps,
                               .rect_background = body,
                               .cgroup_this = screen.group,
                               .cgroup_info = rows});
}

}  // namespace orvenda
