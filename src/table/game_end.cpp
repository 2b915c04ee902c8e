// GameEnd: the ceremony.
#include "table/game_end.hpp"

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/account.hpp"
#include "foundation/settings.hpp"
#include "table/fast_game_end.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

constexpr double kLastRoundTime = 6.5;
constexpr double kScoreTime = 1.5;
// Chips set out 0.1 seconds apart, and each needs 0.7 to land and vanish. This leaves time for
// nine: 0.8 + 0.7 = 1.5.
constexpr double kChipFlightTime = 1.5;
constexpr double kAfterChipsTime = 1;
constexpr double kExpFlightTime = 2.5;
constexpr float kSlideTime = 0.5F;
constexpr float kFadeTime = 0.25F;
constexpr float kShareDelay = 1;
constexpr float kRibbonClosingSpeed = 2;

// The two y values are equal, which leaves no height between the anchors. Open() parts them.
constexpr Vec2 kClosedAnchorMin{0.2115205, 0.4581794};
constexpr Vec2 kClosedAnchorMax{0.7885618, 0.4581794};
constexpr float kPageOutX = 1200;
constexpr float kStarStartScale = 1.5F;
constexpr float kStarScale = 0.8F;

void SlideIn(const GameEnd::Page& page) {
    page.canvas->SetEnabled(true);
    tween::LocalX(*page.rect, 0, kSlideTime);
    tween::Fade(*page.group, 1, kFadeTime);
}

// Pages wait at +1200 and leave towards -1200, so they pass from right to left. The canvas stays
// enabled until OnEnable resets the page.
void SlideOut(const GameEnd::Page& page) {
    tween::LocalX(*page.rect, -kPageOutX, kSlideTime);
    tween::Fade(*page.group, 0, kFadeTime);
}

// Tweens belong to a node or to one of its components: a page slides by its node but fades by its
// CanvasGroup. Both have to be killed.
void KillTweensWithin(Node& root) {
    root.Visit([](const Node& node) {
        tween::Kill(node);
        for (const auto& component : node.Components()) tween::Kill(*component);
    });
}

}  // namespace

// The order matters. `_won` selects the layout that StoreNumbers fills and OnEnable prepares, so
// it is set before either runs. Activating the node resets the screen, and only then may the
// sequence start.
void GameEnd::Show(bool win, int score1, int score2, const GlobalScore& result) {
    Disable();
    GameEnd& self = *instance;
    self._won = win;
    self._result = result;
    self.StoreNumbers(score1, score2);
    self.GetNode().SetActive(true);
    self.StartRoutine(self.Sequence());
}

// The upper bar and the fast game's notice are hidden by themselves, since switching off this
// screen's node does not reach them.
void GameEnd::Disable() {
    instance->HideUpperBar();
    instance->_refs.fastGameEnd->GetNode().SetActive(false);
    TurnOffGameobject();
}

void GameEnd::TurnOffGameobject() {
    instance->GetNode().SetActive(false);
}

void GameEnd::OnCreate() {
    instance = this;
    ListenToOffers();
}

void GameEnd::OnEnable() {
    // Tweens left from the last showing would go on moving the parts that are reset below.
    KillTweensWithin(GetNode());

    const Body& body = _refs.body;
    body.screenGroup->alpha = 0;
    body.backgroundRect->anchorMin = kClosedAnchorMin;
    body.backgroundRect->anchorMax = kClosedAnchorMax;
    body.backgroundImage->color = _won ? body.winColor : body.loseColor;
    body.panelRect->sizeDelta = {};
    body.panelImage->sprite = Shown().panelSprite;

    for (const Layout& layout : _refs.layouts) {
        // The comparison is by address, so the loop has to take the layouts by reference. A copy
        // would never match.
        layout.flagCanvas->SetEnabled(&layout == &Shown());
        for (const Page& page : {layout.score, layout.chips, layout.points}) {
            page.rect->SetLocalPosition({kPageOutX, 0});
            page.group->alpha = 0;
            page.canvas->SetEnabled(false);
        }
    }
    Shown().flagController->Reset();

    _refs.stars.starsCanvasGroup->alpha = 1;
    // PopStar does nothing after a loss, so the stars then stay at this scale, unseen.
    for (Node* star : _refs.stars.starsRects) star->SetScale(0);
    _refs.flights.cacheChipsCanvas->SetEnabled(false);
    _refs.flights.cachePointsCanvas->SetEnabled(false);

    _refs.best.bestScoreRect->sizeDelta = {};
    _refs.best.bestEverCanvasGroup->alpha = 0;
    _refs.best.shareCanvasGroup->alpha = 0;
    _refs.best.shareCanvasGroup->interactable = false;
    ResetOffers();
}

void GameEnd::OnDisable() {
    StopCountDowns();  // One that ran on would take the player out of the next game.
    _partnerLeft = false;
}

void GameEnd::StoreNumbers(int score1, int score2) {
    chips::SetTotal(ChipType::Red, _result.currentRedChips);
    chips::SetTotal(ChipType::Green, _result.currentGreenChips);
    // Compared before the best is overwritten on the next line. An equal score is no new best:
    // 1200 against 1200 leaves the flag false.
    _isBest = score1 > Account::currentBestScore;
    if (_isBest) Account::currentBestScore = score1;

    const Layout& layout = Shown();
    layout.scoreText1->SetNumber(score1);
    layout.scoreText2->SetNumber(score2);
    layout.redChipsText->SetNumber(_result.redChips);
    layout.greenChipsText->SetNumber(_result.greenChips);
    layout.pointsText->SetNumber(_result.points);
    layout.expText->SetNumber(_result.exp);
    layout.tourPointsGameobject->SetActive(_result.isTournament);
    layout.expPointsRect->anchoredPosition = {_result.isTournament ? 0 : -kLoneExpShift, 0};
    _refs.best.bestScoreText->SetNumber(score1);
    _refs.best.bestEverScoreText->SetNumber(_result.bestScore);
}

// The waits set the pace, and the tweens run beside them. Counted from Show(), the score page
// comes at 7 seconds, the chips page at 8.5, the points page at 11.5, and the way on is offered at
// 14.75. A game with `forceEnd` has all of this 6.5 seconds earlier.
Routine GameEnd::Sequence() {
    if (!_result.forceEnd) co_await Seconds{kLastRoundTime};
    const Layout& layout = Shown();
    Open();
    co_await Seconds{kSlideTime};

    if (_won) ShowBestScore();
    ShowUpperBar();
    PopStar(0);
    SlideIn(layout.score);
    co_await Seconds{kScoreTime};

    PopStar(1);
    SlideOut(layout.score);
    SlideIn(layout.chips);
    // The page must have arrived first, because the chips take their starting point from where it
    // is now.
    co_await Seconds{kSlideTime};
    FlyChips();
    co_await Seconds{kChipFlightTime};
    _refs.flights.cacheChipsCanvas->SetEnabled(false);
    co_await Seconds{kAfterChipsTime};

    PopStar(2);
    SlideOut(layout.chips);
    SlideIn(layout.points);
    co_await Seconds{kSlideTime};
    FlyExperience();
    co_await Seconds{kExpFlightTime};

    HideUpperBar();
    Close();
    co_await Seconds{kFadeTime};
    // After a loss the background changes to the winning colour for the offers. After a win it has
    // that colour already.
    tween::Tint(*_refs.body.backgroundImage, _refs.body.winColor, kSlideTime);
    OfferWayOn();
}

void GameEnd::Open() const {
    tween::Fade(*_refs.body.screenGroup, 1, kFadeTime);
    Shown().flagController->PlayForward(1);
    tween::AnchorMin(*_refs.body.backgroundRect, kOpenAnchorMin, kSlideTime);
    tween::AnchorMax(*_refs.body.backgroundRect, kOpenAnchorMax, kSlideTime);
}

// A new best unrolls its own panel. Otherwise the best score from the result fades in instead.
void GameEnd::ShowBestScore() const {
    const BestScore& best = _refs.best;
    if (!_isBest) {
        tween::Fade(*best.bestEverCanvasGroup, 1, kFadeTime);
        return;
    }
    tween::SizeDelta(*best.bestScoreRect, {0, kBestScoreHeight}, kFadeTime).Ease(ease::OutBack);
    // With another kind of sign-in the share group stays as OnEnable left it, at alpha 0 and not
    // interactable.
    if (Settings::authType == Settings::AuthorizationType::FB) {
        tween::Fade(*best.shareCanvasGroup, 1, kFadeTime).Delay(kShareDelay);
        best.shareCanvasGroup->interactable = true;
    }
}

void GameEnd::PopStar(size_t index) const {
    if (!_won) return;
    Node& star = *_refs.stars.starsRects.at(index);
    // The star appears at 1.5 at once and settles to 0.8 along the curve.
    star.SetScale(kStarStartScale);
    tween::Scale(star, kStarScale, kFadeTime).Ease(_refs.stars.starsCurve);
}

void GameEnd::Close() const {
    const BestScore& best = _refs.best;
    tween::Fade(*best.shareCanvasGroup, 0, kFadeTime);
    tween::Fade(*best.bestEverCanvasGroup, 0, kFadeTime);
    tween::SizeDelta(*best.bestScoreRect, {}, kFadeTime).Ease(ease::InBack);

    Shown().flagController->PlayBackward(kRibbonClosingSpeed);
    SlideOut(Shown().points);
    tween::Fade(*_refs.stars.starsCanvasGroup, 0, kFadeTime);
    Node& panel = *_refs.body.panelRect;
    // The size is relative to the parent that the panel fills, so taking away its own height folds
    // it to nothing: a panel 600 high gets -600.
    tween::SizeDelta(panel, {0, -panel.Height()}, kSlideTime);
}

}  // namespace orvenda
