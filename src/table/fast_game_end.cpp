/*
 * Fades the notice in over the game's end and out again on the way to the lobby. The steps that
 * touch GameEnd hang on the ends of the fades, so a fade that is cut short takes its step with it.
 */
#include "table/fast_game_end.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "localisation/binders/fast_game_binders.hpp"
#include "table/game_end.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 0.5F;

}  // namespace

void FastGameEnd::OnCreate() {
    instance = this;
    _refs.okButton->onClick.Connect(*this, &FastGameEnd::Hide);
}

void FastGameEnd::OnFrame() {
    _refs.localization->Translate();  // The wait is counting down.
}

void FastGameEnd::OnDisable() {
    // If the notice is switched off during a fade, the step waiting at its end must not run later.
    tween::Kill(*_refs.canvasGroup);
}

void FastGameEnd::SetCost(int cost) const {
    _refs.localization->SetValues(cost);
}

void FastGameEnd::Show() {
    _refs.canvasGroup->alpha = 0;
    _refs.canvasGroup->interactable = true;
    GetNode().SetActive(true);
    tween::Fade(*_refs.canvasGroup, 1, kFadeTime).OnComplete(GameEnd::TurnOffGameobject);
}

void FastGameEnd::Hide() {
    // A second tap during the fade would start another one.
    _refs.canvasGroup->interactable = false;
    tween::Fade(*_refs.canvasGroup, 0, kFadeTime).OnComplete([this] {
        GetNode().SetActive(false);
        GameEnd::OnFastGameEndClose();
    });
}

}  // namespace orvenda
