/*
 * Builds the parts that the tournament screens share: the dialog, the count-down, the podium
 * picture and the padlock. They only create nodes and return the ones a caller has to fill, tint
 * or connect. Within each, children are added from back to front.
 */
#include "scenes/tournaments/tournament_pieces.hpp"

#include "scenes/lobby/pop_up_dialog.hpp"

namespace orvenda {

kit::DialogParts TournamentDialog(Node& parent, std::string name, Vec2 size, bool hasFooter) {
    const auto dialog = PopUpDialog(parent, std::move(name), {.size = size, .closable = true, .hasFooter = hasFooter});
    dialog.panel.anchoredPosition.y = -16;  // The title plate stands above the frame.
    return dialog;
}

TimeLeftParts TimeLeft(Node& parent, const Placement& at) {
    Node& well = kit::Panel(parent, "TimeLeft", at, kit::Material::Well).GetNode();
    kit::Icon(well, "Clock", place::Around(anchor::kLeft, {58, 0}, {60, 60}), "clock", kit::kBrass);
    // The texts end at 108 + 240 = 348 across, and reach 42 above the middle and 43 below it. A
    // well much smaller than 360x100 would cut them.
    return {&kit::Label(well, "Caption", place::At(anchor::kLeft, {108, 24}, {240, 36}),
                        kit::type::kCaption.Size(28).Left().OneLine()),
            &kit::Label(well, "Timer", place::At(anchor::kLeft, {108, -17}, {240, 52}),
                        kit::type::kNumber.Size(44).Left())};
}

Image& PodiumPicture(Node& parent, const Placement& at) {
    Node& frame = parent.AddChild("Podium", at);
    kit::Shadow(frame, 0.45F);
    // Inset by 6 so that the frame, added after it, covers its edges.
    Image& picture = kit::Plate(frame, "Picture", place::Fill(6), "lobby/pick_tournaments");
    kit::Plate(frame, "Frame", place::Fill(), "tournaments/picture_frame");
    return picture;
}

Node& Padlock(Node& parent) {
    Node& lock = parent.AddChild("Lock", place::Centre({}, {136, 170}));
    kit::Artwork(lock, "Shackle", place::Fill(), "lobby/lock_shackle");
    kit::Artwork(lock, "Case", place::Fill(), "lobby/lock_case");
    return lock;
}

}  // namespace orvenda
