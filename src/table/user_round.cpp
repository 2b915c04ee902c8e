/*
 * Carries out what a seat does during a round: its turn, its words, its signs, its cards and its
 * score. Turns, words and cards pass to the timer, the cloud and the cards manager, with what
 * depends on the seat added here. Signs affect one another, as the contract marker pushes aside a
 * Recontra already on show. The score climbs in a routine that a newer score stops.
 */
#include <algorithm>

#include "engine/animation.hpp"
#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "localisation/language_manager.hpp"
#include "table/cards_manager.hpp"
#include "table/talking_cloud.hpp"
#include "table/timeout_counter.hpp"
#include "table/user.hpp"

namespace orvenda {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

constexpr Vec2 kMarkerStartSize{80, 80};
constexpr Vec2 kMarkerSize{160, 80};
constexpr float kMarkerDelay = 1;
constexpr float kMarkerGrowTime = 0.4F;
constexpr float kStampScale = 1.4F;
constexpr float kStampTime = 0.18F;

constexpr double kCountInterval = 0.05;
constexpr int kCountStep = 2;

/// What differs from seat to seat.
struct Bearing {
    float playedRotation;
    float declaredRotation;
    float recontraAsideX;  ///< Where the Recontra sign makes room for the contract marker.
};

const Bearing& BearingOf(User::Location location) {
    // One entry for each `Location`, in the enum's order: Right, Left, Top, Bottom. Reordering
    // either one alone would turn the cards wrongly.
    static constexpr Bearing kByLocation[] = {{90, 90, -130}, {-90, -90, 130}, {0, 180, 170}, {0, 180, 130}};
    return kByLocation[static_cast<size_t>(location)];
}

}  // namespace

// The turn and the cloud.

void User::Timeout(float time) {
    _refs.timeoutCounter->Timeout(time / kMillisecondsPerSecond, _isBot, _isVIP);
}

void User::StopTimeout() {
    _refs.timeoutCounter->StopTimer();
}

bool User::IsTimerActive() const {
    return _refs.timeoutCounter->IsTimerActive();
}

void User::Greet() {
    if (!_refs.talkingCloud->IsShown()) ShowTalk("Hello");
}

void User::ShowTalk(int cardType) {
    _refs.talkingCloud->Talk(cardType, false);
}

// The comparison is with the untranslated words, so callers pass those and leave the translation
// to the cloud.
void User::ShowTalk(const std::string& talk) {
    _refs.talkingCloud->Talk(talk, talk != "Pass" && talk != "Contra" && talk != "Recontra");
}

void User::HideCloud() {
    _refs.talkingCloud->HideCloud();
}

void User::PublishAnnounce(const std::vector<std::string>& announces) {
    std::string lines;
    for (const std::string& announce : announces) {
        // Two announcements give two lines with no trailing break; an empty list leaves the cloud
        // as it is.
        if (!lines.empty()) lines += '\n';
        lines += LanguageManager::Gameplay_TalkString(announce);
    }
    if (!lines.empty()) _refs.talkingCloud->Talk(lines, true);
}

// The signs.

void User::setFirst(bool value) {
    _refs.signs.first->SetActive(value);
}

void User::setTalk(int cardType) {
    const Signs& signs = _refs.signs;
    // `at` throws before anything has changed, so a bad number leaves the signs as they were.
    signs.talkedTypeImage->sprite = signs.talkTypeSprites.at(cardType);
    signs.talkedNumberGameobject->SetActive(false);
    signs.talkedGameobject->SetActive(true);
    if (signs.recontra->IsActive()) {
        signs.recontra->anchoredPosition = {BearingOf(_refs.playerLocation).recontraAsideX, 0};
        signs.wave->GetNode().SetLocalPosition(signs.recontra->LocalPosition());
    }

    // Only the width grows, from 80 to 160, after a second's wait; the number appears 1.4 seconds
    // in. An earlier growth is killed so that two don't work on the same size.
    tween::Kill(*signs.talkedCircleRect);
    signs.talkedCircleRect->sizeDelta = kMarkerStartSize;
    tween::SizeDelta(*signs.talkedCircleRect, kMarkerSize, kMarkerGrowTime)
        .Ease(ease::Linear)
        .Delay(kMarkerDelay)
        .OnComplete([number = signs.talkedNumberGameobject] { number->SetActive(true); });
}

void User::setContra() {
    Stamp(*_refs.signs.contra);
}

void User::setRecontra() {
    Stamp(*_refs.signs.recontra);
}

void User::Stamp(Node& sign) {
    sign.SetActive(true);
    sign.SetScale(kStampScale);
    tween::Scale(sign, 1.0F, kStampTime).Ease(ease::InExpo);
    Animation& wave = *_refs.signs.wave;
    wave.GetNode().SetLocalPosition(sign.LocalPosition());
    // Stopped first, so that a wave still playing starts over for the new sign.
    wave.Stop();
    wave.Play(kWaveClip);
}

void User::ClearSigns() {
    const Signs& signs = _refs.signs;
    for (Node* sign : {signs.contra, signs.recontra, signs.first, signs.talkedGameobject}) sign->SetActive(false);
    // Undoes the shift by `setTalk`, so the next Recontra is stamped in its own place.
    signs.recontra->anchoredPosition = {};
}

// The cards.

void User::PlayCard(CardId card) {
    const Node& to = *_refs.spots.cardToPositionTransform;
    if (_isPlayer) return CardsManager::instance->PlayPlayerCard(card, to.WorldPosition());
    // Start and goal are in different spaces: a world position for the avatar, a local one for the
    // goal. The bot frame marks the start whoever sits here.
    CardsManager::instance->PlayCard(card, _refs.botAvatar.gameobject->WorldPosition(), to.LocalPosition(),
                                     BearingOf(_refs.playerLocation).playedRotation);
}

void User::ShowAnnouncementCards(const std::vector<CardId>& cards, float delay) {
    if (_isPlayer) return CardsManager::instance->AnnouncePlayerCardsAndBack(cards, delay);
    CardsManager::instance->ShowAnnouncementCards(cards, _refs.spots.cardShowFromPositionTransform->LocalPosition(),
                                                  _refs.spots.cardShowToPositionTransform->LocalPosition(),
                                                  BearingOf(_refs.playerLocation).declaredRotation, delay);
}

void User::CollectCards() {
    CardsManager::instance->CollectCards(_refs.spots.cardFromPositionTransform->LocalPosition());
}

// The round's score.

void User::UpdateScore(int score) {
    _scoreCount.Stop();
    if (_refs.scoreText) _scoreCount = StartRoutine(CountScoreUp(score));
}

void User::SetScore(int score) {
    // Otherwise a running count would go on from here and overwrite this score.
    _scoreCount.Stop();
    if (_refs.scoreText) ShowScore(score);
}

// From 0 to 5 it shows 2, 4 and 5, one every 0.05 seconds; the last step goes straight to `score`,
// so it doesn't overshoot. A score of 0 or less, or no higher than the one on show, appears at
// once.
Routine User::CountScoreUp(int score) {
    _shownScore = std::max(_shownScore, 0);
    while (_shownScore < score) {
        co_await Seconds{kCountInterval};
        ShowScore(_shownScore + 1 < score ? _shownScore + kCountStep : score);
    }
    ShowScore(score);
}

void User::ShowScore(int score) {
    _shownScore = score;
    _refs.scoreText->SetNumber(score);
}

}  // namespace orvenda
