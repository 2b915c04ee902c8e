/*
 * Stores the history entries and fills the list's rows from them: each row looks its entry up by
 * index through the manager's `instance`, which must therefore exist before a row is loaded.
 */
#include "tournaments/history_list.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {

void History_Manager::InitScroller(std::vector<Entry> entries) {
    _entries = std::move(entries);
    // Set after the entries are stored, because rows read them by index.
    _refs.inf_scroller->SetCount(static_cast<int>(_entries.size()));
}

void History_Item::Reload(int index) {
    const History_Manager::Entry& entry = History_Manager::instance->Get_Entry(index);
    _refs.name->SetText(entry.name);
    _refs.date->SetText(entry.date);
    _refs.rewardView->SetActive(!entry.reward.empty());
    _refs.reward->SetText(entry.reward);

    _refs.placeView->SetActive(entry.place >= 1);
    // Without a place there is no mark to look up: `Get_Place_Mark` subtracts one, so 0 would ask
    // for index -1.
    if (entry.place < 1) return;
    const PlaceMark& mark = History_Manager::instance->Get_Place_Mark(entry.place);
    _refs.position->SetNumber(entry.place);
    _refs.place->SetText(LanguageManager::Tournament_Place());
    _refs.position->color = _refs.place->color = mark.color;
    _refs.place_image->sprite = mark.image;
}

}  // namespace orvenda
