// GameEnd: the way on.
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/menu_manager.hpp"
#include "net/front_end_manager.hpp"
#include "table/fast_game_end.hpp"
#include "table/game_end.hpp"
#include "table/game_manager.hpp"

namespace orvenda {
namespace {

// Both tweens of an offer, the number and the image, carry its id. One Kill stops the pair, and
// the time-up action with it.
constexpr const char* kReplayCountDown = "replaytimer";
constexpr const char* kNewGameCountDown = "newgametimer";
constexpr int kOfferSeconds = 10;
constexpr float kSlideTime = 0.5F;
constexpr float kFadeTime = 0.25F;
constexpr float kOfferBelowY = -700;
constexpr float kOfferAboveY = 1200;
constexpr int kOffersAfterWin = 1;

}  // namespace

void GameEnd::ListenToOffers() {
    _refs.replay.yesButton->onClick.Connect(*this, &GameEnd::OnReplayClick);
    _refs.replay.noButton->onClick.Connect(*this, &GameEnd::OpenNewGame);
    _refs.newGame.yesButton->onClick.Connect(*this, &GameEnd::OnNewGameClick);
    _refs.newGame.noButton->onClick.Connect(*this, &GameEnd::OnNewGameCancel);
}

void GameEnd::ResetOffers() const {
    for (const Page& page : {_refs.replay.page, _refs.newGame.page}) {
        page.rect->SetLocalPosition({0, kOfferBelowY});
        page.group->alpha = 0;
        page.group->interactable = true;
        page.canvas->SetEnabled(false);
    }
}

// Only the last branch asks about a replay. A fast game goes on to its own notice, a friends' game
// straight to the lobby, and without the partner the new game is offered at once.
void GameEnd::OfferWayOn() {
    if (_result.roomType == room::kFast) {
        _refs.fastGameEnd->Show();
    } else if (_result.roomType == room::kFriends) {
        GoToLobby();
    } else if (_partnerLeft) {
        OpenNewGame();
    } else {
        OpenOffer(_refs.replay, kReplayCountDown, [this] { OpenNewGame(); });
    }
}

void GameEnd::OpenOffer(const Offer& offer, const char* countDown, Action onTimeUp) {
    // Holds its own copy of the text reference, since it runs on after this function has returned.
    const auto write = [text = offer.timerText](int seconds) { text->SetNumber(seconds); };
    write(kOfferSeconds);
    offer.timerImage->fillAmount = 0;
    // Linear, so that the number follows the seconds. After 5 of the 10 seconds it has come down
    // to 5, and the image is half filled.
    tween::Count(*this, kOfferSeconds, 0, kOfferSeconds, write).Ease(ease::Linear).Id(countDown);
    tween::Fill(*offer.timerImage, 1, kOfferSeconds).Ease(ease::Linear).Id(countDown).OnComplete(std::move(onTimeUp));

    offer.page.canvas->SetEnabled(true);
    tween::LocalY(*offer.page.rect, 0, kSlideTime);
    tween::Fade(*offer.page.group, 1, kFadeTime);
}

// Reached by refusing the replay, by its time running out, or because the partner has left. If the
// replay was never opened, its canvas is off and its slide upwards is not seen.
void GameEnd::OpenNewGame() {
    tween::Kill(kReplayCountDown);
    const Page& replay = _refs.replay.page;
    replay.group->interactable = false;  // The table is left below: a second tap must not answer again.
    tween::LocalY(*replay.rect, kOfferAboveY, kSlideTime);
    tween::Fade(*replay.group, 0, kFadeTime);

    _refs.partnerLeftLine->SetActive(_partnerLeft);
    OpenOffer(_refs.newGame, kNewGameCountDown, [this] { OnNewGameCancel(); });
    GameManager::sendForceLeave();
}

void GameEnd::PartnerLeft() {
    GameEnd& self = *instance;
    // OnDisable clears the flag when the screen goes. If it were set after that, it would still
    // stand in the next game.
    if (!self.IsRunning()) return;
    self._partnerLeft = true;
    // True only while the replay is the open question. Before that the flag is enough, as
    // OfferWayOn reads it. Afterwards the replay's canvas is still enabled, so the new game's has
    // to be tested too.
    if (self._refs.replay.page.canvas->IsEnabled() && !self._refs.newGame.page.canvas->IsEnabled()) self.OpenNewGame();
}

void GameEnd::OnReplayClick() {
    GameManager::sendPartnerReplay();
    // Hiding runs OnDisable, which stops the countdown before it can open the new game as well.
    GetNode().SetActive(false);
}

void GameEnd::OnNewGameClick() {
    GameManager::sendFindRoom();
    GetNode().SetActive(false);
}

// Serves both the refusal and the end of the countdown.
void GameEnd::OnNewGameCancel() {
    GoToLobby();
    GetNode().SetActive(false);
}

// The fast game's notice also comes here, after this screen has been hidden, so nothing in it may
// rely on the node being active.
void GameEnd::GoToLobby() const {
    MenuManager::GoMenuFromGame();
    if (_won) FrontEndManager::instance->post_getOffers(kOffersAfterWin);
}

void GameEnd::StopCountDowns() {
    tween::Kill(kReplayCountDown);
    tween::Kill(kNewGameCountDown);
}

}  // namespace orvenda
