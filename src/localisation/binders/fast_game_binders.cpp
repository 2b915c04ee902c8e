/*
 * Fills the two fast-game pop-ups; `SetValues` stores the numbers first and then translates, so
 * that a later change of language can write them again.
 */
#include "localisation/binders/fast_game_binders.hpp"

#include "localisation/binders/writing.hpp"

namespace orvenda {

using namespace writing;

void Localization_FastGamePopupLobby::SetValues(int amount, int score, float hours) {
    _chipRequired = amount;
    _endScore = score;
    _timeBetweenVideos = hours;
    Translate();
}

void Localization_FastGamePopupLobby::Translate() const {
    Write(_refs.titleText, Texts::Games_Fast_Game());
    Write(_refs.descriptionText, Texts::Games_Fast_Description(_chipRequired, _endScore, _timeBetweenVideos));
    Write(_refs.watchText, Texts::Games_Fast_Watch());
}

void Localization_FastGamePopupInGame::SetValues(int amount) {
    _chipRequired = amount;
    Translate();
}

void Localization_FastGamePopupInGame::Translate() const {
    // Calling an empty `std::function` throws, so without a source for the wait the description is
    // left as it is. Otherwise the wait is asked for anew at each fill.
    if (!_refs.timeLeftText) return;
    Write(_refs.descriptionText, Texts::Games_Fast_InGame_Description(_refs.timeLeftText(), _chipRequired));
}

}  // namespace orvenda
