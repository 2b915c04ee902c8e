// The invitation to a tournament, and its description.
#include "localisation/binders/tournament_binders.hpp"
#include "scenes/tournaments/tournament_pieces.hpp"
#include "scenes/tournaments/tournament_scene.hpp"

namespace orvenda {
namespace {

// Shared by the invitation and the description, so their Join buttons stay the same size.
constexpr Placement kJoinButtonSize = kit::Sized(400, 100);

/// A text of any length, which scrolls when its box is too small.
Text& ScrollingText(Node& parent, const Placement& at, const kit::Style& style) {
    const auto scroll = kit::ScrollColumn(parent, "Scroll", at, 0);
    // The label starts with no height and takes that of its text, so the scrolled content is as
    // long as the text needs. Top alignment keeps the first line at the start of the scroll.
    return kit::Label(scroll.content, "Text", place::TopBand(0), style.Left().Top().FitHeight());
}

// The two parts go separate ways: the heading to the localisation binder, the text to
// TournamentAbout.
struct Sheet {
    Text* heading;
    Text* text;
};

// `side` is the edge of the body that the sheet is anchored to. Two sheets of 650 take 1300 of the
// dialog's 1460, so a wider sheet needs a wider dialog.
Sheet BuildSheet(Node& body, std::string name, Vec2 side, std::string_view icon) {
    Node& paper =
        kit::Panel(body, std::move(name), place::At(side, {0, -4}, {650, 500}), kit::Material::Paper).GetNode();
    // The icon's centre lies 64 below the top, level with the middle of the heading, which starts
    // at 30 and is 68 high. It ends at 68 + 28 = 96 across, 16 before the heading. The rule
    // follows at 110 and the text at 130.
    kit::Icon(paper, "Icon", place::Around(anchor::kTopLeft, {68, -64}, {56, 56}), icon, kit::kCrimson);
    kit::Wash(paper, "Rule", kit::kFadedInk.WithAlpha(0.4F), place::TopBand(2, 110, 40));
    return {&kit::Label(paper, "Heading", place::At(anchor::kTopLeft, {112, -30}, {506, 68}),
                        kit::type::kHeading.Size(42).Left().OneLine().Inked(kit::kCrimson)),
            &ScrollingText(paper, place::Fill({42, 130, 26, 30}), kit::type::kBody.Inked())};
}

}  // namespace

TournamentJoin& BuildTournamentJoin(Node& parent) {
    // The footer is kept, since both buttons go into it.
    const auto dialog = TournamentDialog(parent, "TournamentJoin", {1320, 710});
    PodiumPicture(dialog.body, place::At(anchor::kLeft, {14, 2}, {532, 412}));
    Node& words = dialog.body.AddChild("Words", place::At(anchor::kRight, {-14, 2}, {600, 412}));
    // The lower 156 are left to the count-down and the divider: the well takes 0 to 108 from the
    // bottom, and the divider 120 to 152. The description gets the remaining 412 - 156 = 256.
    Text& description = kit::Label(words, "Description", place::Fill({0, 0, 0, 156}), kit::type::kBody.Size(44));
    kit::Divider(words, place::At(anchor::kBottom, {0, 120}, {480, 32}));
    const auto timeLeft = TimeLeft(words, place::At(anchor::kBottom, {}, {370, 108}));
    const auto more = kit::QuietButton(dialog.footer, "More", kit::kButtonSize, "info");
    const auto join = kit::PositiveButton(dialog.footer, "Join", kJoinButtonSize);

    // The description is not bound here; TournamentJoin receives that text itself.
    dialog.root.Add<Localization_Tournament_Join>(
        {.txt_timeLeft = timeLeft.caption, .txt_more = more.label, .txt_join = join.label});
    return dialog.root.Add<TournamentJoin>({.frame = FrameOf(dialog, timeLeft),
                                            .descriptionText = &description,
                                            .joinButton = join.button,
                                            .aboutButton = more.button});
}

TournamentAbout& BuildTournamentAbout(Node& parent) {
    const auto dialog = TournamentDialog(parent, "TournamentAbout", {1460, 790});
    const Sheet conditions = BuildSheet(dialog.body, "Conditions", anchor::kLeft, "list");
    const Sheet prizes = BuildSheet(dialog.body, "Prizes", anchor::kRight, "trophy");
    const auto timeLeft = TimeLeft(dialog.footer, kit::Sized(370, 104));
    const auto join = kit::PositiveButton(dialog.footer, "Join", kJoinButtonSize);

    // The numbers follow the sheets: 1 is the conditions on the left, 2 the prizes on the right.
    // The texts handed to the screen below use the same numbers, so a heading and its text have to
    // be swapped together.
    dialog.root.Add<Localization_Tournament_About>({.txt_timeLeft = timeLeft.caption,
                                                    .txt_description_title_1 = conditions.heading,
                                                    .txt_description_title_2 = prizes.heading,
                                                    .txt_join = join.label});
    return dialog.root.Add<TournamentAbout>({.frame = FrameOf(dialog, timeLeft),
                                             .description1Text = conditions.text,
                                             .description2Text = prizes.text,
                                             .joinButton = join.button});
}

}  // namespace orvenda
