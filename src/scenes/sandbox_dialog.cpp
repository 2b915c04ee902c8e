/*
 * Builds two screens under one "Sandbox" node: a dialog with a message and a row of outcome
 * buttons, and a video player with a progress bar and three buttons. Both screens carry the same
 * gold warning mark and both start inactive. The nodes are laid out first, and their addresses
 * then go to the SandboxDialog and SandboxVideo components on that shared node.
 */
#include "scenes/sandbox_dialog.hpp"

#include "scenes/kit/kit.hpp"
#include "widgets/sandbox_dialog.hpp"
#include "widgets/sandbox_video.hpp"

namespace orvenda {
namespace {

// Four buttons, each 265 wide, take 1060 of the dialog's 1300, which leaves 240 for gaps and
// margins. A fifth would need narrower buttons or a wider dialog.
constexpr int kMostOutcomes = 4;

// Returns the label rather than the mark, because the text is what the components fill in. Its
// inset of 84 on both sides keeps it off the two icons.
Text& BuildMark(Node& body) {
    Node& mark = kit::Panel(body, "Mark", place::At(anchor::kTop, {0, -16}, {440, 72}), kit::Material::Pill).GetNode();
    kit::Icon(mark, "Left", place::At(anchor::kLeft, {32, 0}, {44, 44}), "warning", kit::kGold);
    kit::Icon(mark, "Right", place::At(anchor::kRight, {-32, 0}, {44, 44}), "warning", kit::kGold);
    return kit::Label(mark, "Label", place::Fill({84, 0, 84, 0}), kit::type::kButton.Tint(kit::kGold));
}

void BuildVideo(Node& root) {
    Node& screen = kit::Screen(root, "Player", kit::order::kVideo).root;
    screen.SetActive(false);
    kit::WaitsForArt(screen, {"store"});
    kit::Dimmer(screen, "Backdrop", Color::Hex(0x07090C));
    Node& picture = kit::Plate(screen, "Picture", place::Centre({0, 90}, {1400, 760}), "store/tile_blue").GetNode();
    kit::Rays(picture, place::Centre({0, 0}, {700, 700}), kit::kGold.WithAlpha(0.5F), -40);
    kit::Artwork(picture, "Art", place::Centre({0, 10}, {480, 380}), "store/rewarded_video");
    Node& buttons = kit::Row(screen, "Buttons", place::Centre({0, -430}, {1400, 100}), 40);
    const auto control = [&buttons](std::string name, kit::Tone tone) {
        const auto button = kit::TextButton(buttons, std::move(name), tone);
        return SandboxVideo::Control{button.button, button.label};
    };
    // A braced list is evaluated in the order written, so this also fixes the order of the
    // children: the mark and title come after the artwork, and the buttons are Finish, Skip, Fail.
    root.Add<SandboxVideo>({.screen = &screen,
                            .mark = &BuildMark(picture.AddChild("Top", place::Fill(40))),
                            .title = &kit::Label(picture, "Title", place::BottomBand(90, 60, 60), kit::type::kTitle),
                            .progress = kit::Bar(screen, "Progress", place::Centre({0, -332}, {1400, 36})).slider,
                            .finish = control("Finish", kit::Tone::Primary),
                            .skip = control("Skip", kit::Tone::Quiet),
                            .fail = control("Fail", kit::Tone::Quiet)});
}

}  // namespace

void BuildSandboxDialog(Node& parent) {
    Node& root = parent.AddChild("Sandbox");
    auto dialog = kit::Dialog(root, "Dialog", {.size = {1300, 560}, .order = kit::order::kSandbox});
    SandboxDialog::Refs refs{.dialog = &dialog.root,
                             .mark = &BuildMark(dialog.body),
                             .title = dialog.title,
                             .message = &kit::Label(dialog.body, "Message", place::Fill({.top = 84}))};
    // The position in `choices` equals the number in the button's name, and only number 0 gets the
    // primary look.
    for (int outcome = 0; outcome < kMostOutcomes; ++outcome) {
        const auto button = kit::TextButton(dialog.footer, "Outcome" + std::to_string(outcome),
                                            outcome == 0 ? kit::Tone::Primary : kit::Tone::Quiet, kit::Sized(265, 100));
        refs.choices.push_back({button.button, button.label});
    }
    dialog.root.SetActive(false);
    root.Add<SandboxDialog>(std::move(refs));
    BuildVideo(root);
}

}  // namespace orvenda
