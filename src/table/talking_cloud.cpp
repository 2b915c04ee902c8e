/*
 * Swings a cloud out beside a seat with a word or a contract's picture in it, and folds it away
 * again. Both forms of Talk prepare the content and hand over to showCloud, which resets every
 * piece and starts the tweens. HideCloud adds the way out under the same tween id and ends in
 * Clear. One kill of that id therefore stops whatever is under way, so a new Talk can come at any
 * moment.
 */
#include "table/talking_cloud.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {
namespace {

constexpr float kShowTime = 0.5F;
constexpr float kCloudScaleDelay = 0.1F;
constexpr float kShadowDelay = 0.7F * kShowTime;
constexpr float kContentFadeInTime = 0.25F;
constexpr float kCloudHideDelay = 1;
constexpr float kContentFadeOutTime = 0.15F;
constexpr float kDisplaceTime = 0.25F;

constexpr float kStartRotation = 52.98F;
constexpr Vec2 kFoldedSize{0, -50};
constexpr Vec2 kOpenSize{56, 40};
constexpr Vec2 kLeastContent{70, 52};
constexpr Vec2 kMostContent{300, 260};

/// As the server spells them, or as a seat has translated them.
bool IsBlotWord(const std::string& talk) {
    return talk == "belot" || talk == "rebelot" || talk == LanguageManager::Gameplay_Blot() ||
           talk == LanguageManager::Gameplay_Reblot();
}

// Also sets the width of the text's parent, and must do so before asking for the height, which
// depends on where the lines wrap. A preferred width of 120.4 gives 122, 20 gives 70 and 500 gives
// 300.
Vec2 SizeOf(Text& text) {
    Node& box = *text.GetNode().Parent();
    box.sizeDelta.x = std::clamp(std::ceil(text.PreferredWidth()) + 1, kLeastContent.x, kMostContent.x);
    return {box.sizeDelta.x, std::clamp(std::ceil(text.PreferredHeight()) + 1, kLeastContent.y, kMostContent.y)};
}

}  // namespace

void TalkingCloud::Talk(const std::string& talk, bool autohide) {
    std::string text = LanguageManager::Gameplay_TalkString(talk);
    // A blot joins what the seat has just declared, never a call of the bidding that is still swinging out.
    if (IsBlotWord(talk) && !_tempTalk.empty() && talk != _tempTalk && !_isCall) {
        // The earlier word keeps its place next to the speaker.
        const std::string earlier = LanguageManager::Gameplay_TalkString(_tempTalk);
        text = _refs.isTopPlayer ? earlier + '\n' + text : text + '\n' + earlier;
    } else {
        // A joined blot leaves this word as it was, so a second, different blot is joined to the
        // declaration again and not to the first blot.
        _tempTalk = talk;
        _isCall = !autohide;
    }
    _refs.talkText->SetText(text);
    showCloud(true, autohide);
}

void TalkingCloud::Talk(int cardType, bool autohide) {
    // An index without a sprite throws here, before any button is changed.
    _refs.cardTypeImage->sprite = _refs.cardTypeSprites.at(cardType);
    for (int contract = 0; contract < kContractCount; ++contract) {
        // The contract called and those below it are blocked; higher ones keep their state. A call
        // of 2 blocks 0, 1 and 2, and marks only 2 as taken.
        if (contract <= cardType) _refs.cardTypeButton[contract].SetBlocked(true);
        _refs.cardTypeButton[contract].SetTaken(contract == cardType);
    }
    // With no word remembered, a blot that comes next stands alone.
    _tempTalk.clear();
    showCloud(false, autohide);
}

void TalkingCloud::showCloud(bool isWord, bool autohide) {
    // Without this, a hide still waiting from the last cloud would fade and clear the new one.
    tween::Kill(_tweenId);
    _isShown = true;
    Node& pivot = *_refs.cloudParentRect;
    pivot.sizeDelta = isWord ? SizeOf(*_refs.talkText) : _refs.cardTypeImage->GetNode().Size();
    // Uses the size set just above: a cloud 122 wide moves the neighbour by 61 plus the clearance.
    Displace(pivot.sizeDelta.x / 2 + _refs.displacedClearance);
    pivot.rotation = kStartRotation;
    _refs.cloudRect->sizeDelta = kFoldedSize;
    _refs.canvasGroup->alpha = 0;
    _refs.cloudShadowImage->color = kWhite.WithAlpha(0);
    // Both contents turn clear and only one is tinted back below, so the other kind cannot show
    // through.
    _refs.talkText->color = _refs.cardTypeImage->color = kClear;

    const auto swing = [this](Tween step) { return step.Ease(ease::OutBack).Id(_tweenId); };
    swing(tween::SizeDelta(*_refs.cloudRect, kOpenSize, kShowTime)).Delay(kCloudScaleDelay);
    swing(tween::Rotate(pivot, 0, kShowTime));
    // With autohide the cloud is open at 0.5 seconds, waits 1 and fades for 0.5, so Clear comes
    // about 2 seconds after the start.
    swing(tween::Fade(*_refs.canvasGroup, 1, kShowTime)).OnComplete([this, autohide] {
        if (autohide) HideCloud();
    });
    tween::Tint(*_refs.cloudShadowImage, kWhite, kShowTime).Delay(kShadowDelay).Id(_tweenId);
    const Tween content = isWord ? tween::Tint(*_refs.talkText, kBlack, kContentFadeInTime)
                                 : tween::Tint(*_refs.cardTypeImage, kWhite, kContentFadeInTime);
    content.Delay(kShowTime).Id(_tweenId);
}

// Kills nothing, because after an autohide the size, shadow and content tweens are still
// finishing; they end within the delay of one second.
void TalkingCloud::HideCloud() {
    if (!_isShown) return;
    const auto later = [this](Tween step) { return step.Delay(kCloudHideDelay).Id(_tweenId); };
    later(tween::Rotate(*_refs.cloudParentRect, -kStartRotation, kShowTime)).Ease(ease::OutBack);
    later(tween::Fade(*_refs.canvasGroup, 0, kShowTime)).Ease(ease::OutBack);
    later(tween::Fade(*_refs.talkText, 0, kContentFadeOutTime));
    later(tween::Fade(*_refs.cardTypeImage, 0, kContentFadeOutTime));
    later(tween::Fade(*_refs.cloudShadowImage, 0, kShowTime)).OnComplete([this] { Clear(); });
}

// Also lets the displaced neighbour slide back to 0.
void TalkingCloud::Clear() {
    tween::Kill(_tweenId);
    _refs.canvasGroup->alpha = 0;
    _tempTalk.clear();
    _isShown = false;
    Displace(0);
}

void TalkingCloud::Displace(float x) const {
    if (!_refs.displaced) return;
    // This tween does not carry the cloud's id, so it is stopped by its node.
    tween::Kill(*_refs.displaced);
    tween::AnchoredX(*_refs.displaced, x, kDisplaceTime);
}

}  // namespace orvenda
