// The strip of a tournament's games.
#include "engine/trigger.hpp"
#include "localisation/binders/tournament_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/tournaments/tournament_scene.hpp"
#include "tournaments/item_status.hpp"
#include "tournaments/status_scroller.hpp"

namespace orvenda {
namespace {

// Also sets the row length and the padding of the list in BuildGameSlots.
constexpr Vec2 kSlotSize{280, 420};
// The back thus becomes 320 by 460 around a card of 280 by 420.
constexpr Insets kShadowRoom{-20, -12, -20, -28};  ///< A slot's picture has its shadow in it.
// With one slot in the centre, 419 remain on each side: a gap of 44, a whole slot of 280, another
// gap and 51 of the next slot, which hints that the strip goes on.
constexpr Vec2 kViewSize{1118, 600};
/// Wide enough that two slots, grown as they are near the centre, never touch the centre zone together.
constexpr float kSlotGap = 44;
// Very narrow, so that it picks out one slot. At 4 wide it fits well inside the gap of 44.
constexpr Vec2 kCenterZoneSize{4, 100};
// The slots' colliders and the centre trigger must use the same layer to meet.
constexpr int kSlotContactLayer = 6;

// What a finished game's card shows, handed from AddPlayedView to BuildSlot, which passes it on to
// Item_Status.
struct PlayedView {
    Node& view;
    Text& number;
    Text& score;
    Text& name;
};

PlayedView AddPlayedView(Node& card) {
    Node& view = card.AddChild("Played");
    Node& token = kit::Artwork(view, "Token", place::Centre({0, 112}, {96, 96}), "kit/round_primary").GetNode();
    Text& number = kit::Label(token, "Number", place::Fill({14, 10, 14, 18}), kit::type::kNumber.Size(48).Inked());
    Text& score =
        kit::Label(view, "Score", place::Centre({0, -6}, {220, 120}), kit::type::kNumber.Size(96).Tint(kit::kGold));
    kit::Divider(view, place::Centre({0, -78}, {200, 20}));
    Text& name = kit::Label(view, "Name", place::Centre({0, -124}, {220, 50}), kit::type::kHeading.Size(34));
    return {view, number, score, name};
}

ListRow& BuildSlot(Node& strip) {
    Node& slot = strip.AddChild("Slot");
    // The collider is on the slot and not on the card inside it, next to the Item_Status added
    // below.
    slot.Add<Collider>(kSlotContactLayer);
    Node& card = slot.AddChild("Card", place::Centre({}, kSlotSize));
    Image& back = kit::Plate(card, "Back", place::Fill(kShadowRoom), "tournaments/slot");
    // The large number and the played view take up the same middle of the card, so they are meant
    // as alternatives. Item_Status gets both.
    Text& number = kit::Label(card, "Number", place::Centre({0, 20}, {200, 190}), kit::type::kNumber.Size(150));
    const PlayedView played = AddPlayedView(card);
    const auto play = kit::PositiveButton(card, "Play", place::At(anchor::kBottom, {0, 26}, {224, 92}));
    play.root.Add<Localization_Tournament_GameList_Status_Button>({.txt_play = play.label});
    return slot.Add<Item_Status>({.back = back,
                                  .back_sp_1 = Art("tournaments/slot"),
                                  .back_sp_2 = Art("tournaments/slot_next"),
                                  .text_0 = number,
                                  .text_0_normal = kit::kBrass.WithAlpha(0.55F),
                                  .text_0_play = kWhite,
                                  .play_btn = play.button,
                                  .text_parent = played.view,
                                  .text_1 = played.number,
                                  .text_2 = played.score,
                                  .info_name = played.name});
}

}  // namespace

// The glow is added first and lies behind the strip. RecyclingList calls BuildSlot for its rows,
// and Status_Scroller joins the list, the scroll view and the centre trigger.
void BuildGameSlots(Node& page) {
    kit::Glow(page, place::Centre({}, {760, 690}), kit::kGold.WithAlpha(0.28F));
    const auto strip = kit::Scroller(page, "Strip", place::Centre({}, kViewSize), Axis::Horizontal);
    // The padding is (1118 - 280) / 2 = 419, exactly what the first slot needs to stand in the
    // centre. It is derived from both sizes and follows when either changes.
    auto& list = strip.root.Add<RecyclingList>({.scrollView = strip.view,
                                                .row = BuildSlot,
                                                .rowLength = kSlotSize.x,
                                                .spacing = kSlotGap,
                                                .padding = (kViewSize.x - kSlotSize.x) / 2,
                                                .keepsAllRows = true});
    // Hangs on the strip's root and not among the slots, so it stays in the middle while they pass
    // through it.
    auto& center = strip.root.AddChild("Center", place::Centre({}, kCenterZoneSize)).Add<Trigger>(kSlotContactLayer);
    strip.root.Add<Status_Scroller>({.scrollrect = strip.view, .inf_scroller = &list, .center = &center});
}

}  // namespace orvenda
