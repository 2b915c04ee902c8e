/*
 * Groups the rewards into rows, which read their content back through the shared manager.
 */
#include "tournaments/reward_list.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {

void Reward_Manager::InitScroller(const std::vector<std::string>& rewards) {
    _groups = GroupRewards(rewards);
    _refs.inf_scroller->SetCount(static_cast<int>(_groups.size()));
}

void Reward_Item::Reload(int index) {
    const RewardGroup& group = Reward_Manager::instance->Get_Group(index);
    // The row index doubles as the group's rank: rows 0 to 2 take the podium marks, later ones
    // share `other`.
    const PlaceMark& mark = Reward_Manager::instance->Get_Place_Mark(index);
    _refs.reward->SetText(group.reward);
    _refs.position->SetText(group.Places());
    _refs.position->color = mark.color;
    _refs.place_image->sprite = mark.image;
}

}  // namespace orvenda
