// The leaderboard, the reward table and the history's list.
#include "scenes/kit/kit.hpp"
#include "scenes/tournaments/tournament_scene.hpp"
#include "tournaments/history_list.hpp"
#include "tournaments/position_list.hpp"
#include "tournaments/reward_list.hpp"

namespace orvenda {
namespace {

constexpr Insets kListMargin{20, 18, 12, 18};
// Room for the button that leads back to the top: it is 92 wide and 18 from the edge, so it takes
// 110.
constexpr float kScrollUpRoom = 112;

// The podium is in the order of the places, gold first. The three lists share these marks, so a
// place looks the same in each of them.
PlaceMarks Marks() {
    return {.podium = {{{Art("kit/cup_gold"), Color::Hex(0xFFD45E)},
                        {Art("kit/cup_silver"), Color::Hex(0xD9E2F0)},
                        {Art("kit/cup_bronze"), Color::Hex(0xF0A56B)}}},
            .other = {Art("tournaments/medal"), kit::kGain}};
}

/// A box `width` wide, from `x` within a row's left or right end.
constexpr Placement FromLeft(float x, float width, float height = 64, float y = 0) {
    // FromLeft(14, 112) covers 14 to 126 from the left end; y moves the box up from the row's
    // middle.
    return place::At(anchor::kLeft, {x, y}, {width, height});
}
// The sign is turned round, so a positive x leads into the row here too: FromRight(20, 44) covers
// 20 to 64 from the right end.
constexpr Placement FromRight(float x, float width, float height = 64) {
    return place::At(anchor::kRight, {-x, 0}, {width, height});
}

Node& BareRow(Node& list) {
    return kit::Panel(list, "Row", place::Fill(), kit::Material::Row).GetNode();
}

// The left boxes hold place, mark and name up to 598, while the right ones reach 352 inwards. A
// row must therefore be at least 950 wide for the two groups to stay apart.
ListRow& BuildPositionRow(Node& list) {
    Node& row = BareRow(list);
    // Added before the texts so that it lies under them. It fills the row and is passed on as
    // userMark.
    Node& own = kit::Panel(row, "Own", place::Fill(), kit::Material::Highlighted).GetNode();
    Text& position = kit::Label(row, "Place", FromLeft(14, 112), kit::type::kNumber);
    Image& mark = kit::Artwork(row, "Mark", FromLeft(128, 58, 62), "");
    Text& name = kit::Label(row, "Name", FromLeft(208, 390), kit::type::kBody.Left().OneLine());
    kit::Icon(row, "Cards", FromRight(312, 40, 40), "cards", kit::kMuted);
    Text& games = kit::Label(row, "Games", FromRight(200, 102), kit::type::kBody.Size(34).Left().Tint(kit::kMuted));
    kit::Artwork(row, "Star", FromRight(20, 44, 44), "kit/level_star");
    Text& score = kit::Label(row, "Score", FromRight(74, 124), kit::type::kNumber.Right().Tint(kit::kGold));
    return row.Add<Position_Item>(
        {.name = name, .reward = score, .game = games, .position = position, .place_image = mark, .userMark = own});
}

// Shared by the reward and the history rows, which keeps the amounts alike. It returns the root as
// well as the text, since a history row needs both.
kit::AmountParts RewardAmount(Node& row) {
    return kit::ChipAmount(row, "Reward", FromRight(32, 300), kit::Chip::Red,
                           kit::type::kNumber.Size(48).Tint(kit::kGold), anchor::kRight);
}

ListRow& BuildRewardRow(Node& list) {
    Node& row = BareRow(list);
    Image& mark = kit::Artwork(row, "Mark", FromLeft(30, 76, 88), "");
    Text& places = kit::Label(row, "Places", FromLeft(136, 400, 72), kit::type::kNumber.Size(52).Left());
    // Only the text is kept, as Reward_Item has no use for the amount's root.
    Text* amount = RewardAmount(row).amount;
    return row.Add<Reward_Item>({.reward = amount, .position = places, .place_image = mark});
}

ListRow& BuildHistoryRow(Node& list) {
    Node& row = BareRow(list);
    // Name and date are stacked around the middle: the name reaches from 49 down to -9, the date
    // from -8 to -48.
    Text& name = kit::Label(row, "Name", FromLeft(32, 560, 58, 20), kit::type::kHeading.Size(42).Left().OneLine());
    Text& date = kit::Label(row, "Date", FromLeft(32, 560, 40, -28), kit::type::kCaption.Left());
    // The mark and the two texts share a node, so History_Item can treat them as one placeView.
    // Inside it, FromLeft counts from this node's left edge: the texts start at 92, after the mark
    // that ends at 84.
    Node& placing = row.AddChild("Placing", FromLeft(640, 230, 110));
    Image& mark = kit::Artwork(placing, "Mark", FromLeft(0, 84, 98), "");
    Text& position = kit::Label(placing, "Place", FromLeft(92, 124, 62, 16), kit::type::kNumber.Size(54));
    Text& word = kit::Label(placing, "Word", FromLeft(92, 124, 38, -30), kit::type::kCaption);
    const auto reward = RewardAmount(row);
    // The amount's root and its text are passed separately, so the chip can be handled along with
    // the number.
    return row.Add<History_Item>({.name = name,
                                  .date = date,
                                  .rewardView = reward.root,
                                  .reward = reward.amount,
                                  .placeView = placing,
                                  .position = position,
                                  .place = word,
                                  .place_image = mark});
}

}  // namespace

void BuildLeaderboard(Node& page) {
    Insets margin = kListMargin;
    // Works on a copy, so the other lists keep the plain margin. The right side becomes 12 + 112 =
    // 124 and leaves 14 between the rows and the button.
    margin.right += kScrollUpRoom;
    const auto list = kit::List(page, "List", place::Fill(margin), BuildPositionRow, 82, 12);
    // Placed on the page and not in the list, so it does not scroll away with the rows.
    const auto up = kit::RoundButton(page, "ToTop", place::At(anchor::kTopRight, {-18, -16}, {92, 92}), "up");
    page.Add<Position_Manager>({.inf_scroller = list.list,
                                .scroll_rect = list.view,
                                .scroll_up_btn = up.button,
                                .marks = Marks(),
                                .unrewardedColor = kit::kCream});
}

// Same frame as the leaderboard, but with the plain margin, as there is no button beside the rows.
void BuildRewardTable(Node& page) {
    const auto list = kit::List(page, "List", place::Fill(kListMargin), BuildRewardRow, 104, 12);
    page.Add<Reward_Manager>({.inf_scroller = list.list, .marks = Marks()});
}

// The rows are made by BuildHistoryRow on the list's demand; the manager gets the list and the
// marks to fill them with.
void BuildHistoryList(Node& page) {
    const auto list = kit::List(page, "List", place::Fill(kListMargin), BuildHistoryRow, 128, 12);
    page.Add<History_Manager>({.inf_scroller = list.list, .marks = Marks()});
}

}  // namespace orvenda
