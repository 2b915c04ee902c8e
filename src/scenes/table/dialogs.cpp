/*
 * Builds three panels under a given parent: the wait for players, the question before leaving and
 * the notice after a fast game. Each builder lays out its widgets, hides the root, then adds a
 * localisation binder and the component that runs the panel, both wired to the widgets just made.
 * The caller gets that component by reference while its panel is still hidden.
 */
#include "scenes/table/dialogs.hpp"

#include "localisation/binders/fast_game_binders.hpp"
#include "localisation/binders/table_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "store/fast_game_popup.hpp"
#include "table/fast_game_end.hpp"
#include "table/sure_leave.hpp"
#include "table/waiting_for_players.hpp"

namespace orvenda {
namespace {

constexpr int kSecondsBeforeCancel = 15;

}  // namespace

WaitingForPlayers& BuildWaitingPanel(Node& parent) {
    Node& root = kit::Screen(parent, "WaitingForPlayers", kit::order::kTablePanels).root;
    Node& panel = kit::RaisedPanel(root, "Panel", place::Centre({0, -70}, {940, 560}));
    const auto flag = kit::RibbonBanner(panel, "Flag", place::Around(anchor::kTop, {0, -12}, {860, 124}));

    Node& dial = kit::Artwork(panel, "Dial", place::Centre({0, 62}, {236, 236}), "results/dial").GetNode();
    Image& ring = kit::Artwork(dial, "Ring", place::Fill(), "kit/dial_ring");
    // The ring is filled as a clockwise sweep, so the panel, which gets it as loadingCircleImage,
    // can draw a part of it.
    ring.fill = Image::Fill::Clockwise;
    Text& count = kit::Label(dial, "Count", kit::Share(0.56F), kit::type::kNumber.Size(88));

    Text& hint = kit::Label(panel, "Hint", place::BottomBand(140, 62, 80), kit::type::kBody.Size(40));
    const auto cancel = kit::DangerButton(panel, "Cancel", place::At(anchor::kBottom, {0, 78}, {360, 100}));

    root.SetActive(false);
    // The caption and the cancel label get no text here; the binder receives them. The hint goes
    // to the panel itself instead.
    root.Add<Localization_WaitingPlayers>({.txt_flag = flag.caption, .txt_cancel = cancel.label});
    return root.Add<WaitingForPlayers>({.rollingCircleRect = &ring.GetNode(),
                                        .loadingCircleImage = &ring,
                                        .countText = &count,
                                        .hintText = &hint,
                                        .cancelButton = cancel.button,
                                        .waitTime = kSecondsBeforeCancel});
}

SureLeave& BuildLeaveConfirmation(Node& parent) {
    const auto dialog =
        kit::Dialog(parent, "SureLeave", {.size = {960, 560}, .order = kit::order::kTableDialogs, .titled = false});
    kit::Icon(dialog.body, "Icon", place::At(anchor::kTop, {0, -20}, {112, 112}), "exit", kit::kGold);
    Text& question = kit::Label(dialog.body, "Question", place::Fill({30, 140, 30, 16}), kit::type::kHeading.Size(50));
    const auto yes = kit::DangerButton(dialog.footer, "Yes");
    const auto no = kit::PrimaryButton(dialog.footer, "No");

    dialog.root.SetActive(false);
    // The dialog is built with titled = false, so the question in its body stands in for the title
    // and goes to txt_title.
    dialog.root.Add<Localization_SureLeave>({.txt_yes = yes.label, .txt_no = no.label, .txt_title = &question});
    return dialog.root.Add<SureLeave>(
        {.yesButton = yes.button, .noButton = no.button, .fadeImage = dialog.backdrop, .fadeColor = kit::kShade});
}

FastGameEnd& BuildFastGameEnd(Node& parent) {
    const auto dialog =
        kit::Dialog(parent, "FastGameEnd", {.size = {1000, 640}, .order = kit::order::kTableDialogs, .titled = false});
    kit::Glow(dialog.body, place::Around(anchor::kTop, {0, -110}, {520, 320}), kit::kGold.WithAlpha(0.3F));
    kit::Artwork(dialog.body, "Picture", place::At(anchor::kTop, {0, 0}, {300, 230}), "kit/pick_fast");
    Text& description =
        kit::Label(dialog.body, "Description", place::Fill({20, 236, 20, 10}), kit::type::kBody.Size(42));
    const auto ok = kit::PrimaryButton(dialog.footer, "OK");
    // This label is set by hand because the binder below receives only the description and the
    // time-left text.
    ok.label->SetText("OK");

    dialog.root.SetActive(false);
    // The binder must be added before FastGameEnd, which keeps a pointer to it beside the button
    // and the dialog's canvas group.
    auto& localization = dialog.root.Add<Localization_FastGamePopupInGame>(
        {.descriptionText = &description, .timeLeftText = FastGamePopup::TimeLeftText});
    return dialog.root.Add<FastGameEnd>(
        {.okButton = ok.button, .canvasGroup = dialog.group, .localization = &localization});
}

}  // namespace orvenda
