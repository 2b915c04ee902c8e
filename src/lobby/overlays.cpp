/*
 * Runs three small overlays. The connection label's colour pulse starts and stops with its node's
 * activation, while the maintenance and quit overlays connect their buttons once at start.
 */
#include "lobby/overlays.hpp"

#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/menu_manager.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

// The pulse loops forever, so `OnDisable` needs this id to end it.
constexpr const char* kPulse = "lostconnection";
constexpr float kPulseTime = 1;

}  // namespace

void LostConnectionUI::OnEnable() {
    _refs.connectingText->SetText(LanguageManager::ConnectionLost_Connecting());
    tween::Tint(*_refs.connectingText, _refs.endColor, kPulseTime)
        .Ease(_refs.animationCurve)
        .Loops(kForever, Loop::Yoyo)
        .Id(kPulse);
}

void LostConnectionUI::OnDisable() {
    tween::Kill(kPulse);
    // A pulse can be stopped at any colour between the two; resetting it makes the next one start
    // from `startColor`.
    _refs.connectingText->color = _refs.startColor;
}

void MaintenanceUI::OnStart() {
    _refs.closeButton->onClick.Connect(*this, &MaintenanceUI::OnClose);
}

void MaintenanceUI::OnClose() const {
    MenuManager::GoMenuFromGame();
    GetNode().SetActive(false);
}

void ExitPopUp::OnStart() {
    _refs.buttonYes->onClick.Connect(*this, [] { Engine::Current().Quit(); });
    _refs.buttonNo->onClick.Connect(*this, [this] { GetNode().SetActive(false); });
}

}  // namespace orvenda
