/*
 * Switches on the New Year hats when the event titles include exactly "New_Year", passing over
 * handles that are null.
 */
#include "foundation/scene_flow/festivals_manager.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {

void FestivalsManager::Parse(const std::vector<std::string>& eventTitles) {
    if (std::find(eventTitles.begin(), eventTitles.end(), "New_Year") == eventTitles.end()) return;
    for (const Handle<Image>& hat : newYearHatImages) {
        if (hat) hat->GetNode().SetActive(true);
    }
}

}  // namespace orvenda
