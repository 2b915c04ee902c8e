/*
 * Shows one page of players as rows. `InitScroller` stores the page, derives its reward groups and
 * sets the row count; each row then reads its player, place and mark back through the shared
 * `instance`. Rows count from 0 within the page and places from 1 within the tournament, and
 * `Get_Position` links the two.
 */
#include "tournaments/position_list.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {

void Position_Manager::OnCreate() {
    instance = this;
    _refs.scroll_up_btn->onClick.Connect(*this, &Position_Manager::Scroll_Up);
}

void Position_Manager::InitScroller(Page page) {
    _page = std::move(page);
    _groups = GroupRewards(_page.rewards);
    const int count = static_cast<int>(_page.players.size());
    _refs.inf_scroller->SetCount(count);

    Scroll_Up();
    // With `startPosition` 151 and `userPosition` 301, row 0 is place 152 and the user is on row
    // 149. A position of 0 gives a negative row, so the list stays at the top.
    const std::int64_t userRow = _page.userPosition - Get_Position(0);
    if (userRow >= 0 && userRow < count) ScrollToRow(static_cast<float>(userRow), static_cast<float>(count));
}

void Position_Manager::Scroll_Up() const {
    _refs.scroll_rect->StopMovement();
    _refs.scroll_rect->SetNormalizedPosition(1);
}

void Position_Manager::ScrollToRow(float index, float count) const {
    ScrollView& view = *_refs.scroll_rect;
    const float rowsInSight = count * view.GetNode().Height() / view.Content().Height();
    // When every row fits there is nothing to scroll, and the divisor below would be zero or
    // negative.
    if (rowsInSight >= count) return;
    // Scrolling in proportion would leave one of the last rows under the bottom edge.
    const float leastToShowIt = (index + 1 - rowsInSight) / (count - rowsInSight);
    // Position 1 is the top and 0 the bottom. With 300 rows and 10 in sight, row 299 needs (300 -
    // 10) / 290 = 1, which is the very bottom, while 299 / 300 would stop short.
    view.SetNormalizedPosition(1 - std::max(index / count, leastToShowIt));
}

PlaceMark Position_Manager::Get_Place_Mark(int index) const {
    const auto group = GroupOf(_groups, Get_Position(index));
    return group ? _refs.marks.Of(*group) : PlaceMark{.color = _refs.unrewardedColor};
}

void Position_Item::Reload(int index) {
    const Position_Manager& board = *Position_Manager::instance;
    const Position_Manager::Player& player = board.Get_Player(index);
    _refs.name->SetText(player.name);
    _refs.reward->SetNumber(player.points);
    _refs.game->SetText(fmt::format("{}/{}", player.games, board.Get_Max_Game()));
    _refs.userMark->SetActive(board.IsUser(index));

    const PlaceMark mark = board.Get_Place_Mark(index);
    _refs.position->SetNumber(board.Get_Position(index));
    _refs.position->color = mark.color;
    _refs.place_image->sprite = mark.image;
    // Set both ways, as the row may have shown another place before.
    _refs.place_image->color = mark.image ? kWhite : kClear;
}

}  // namespace orvenda
