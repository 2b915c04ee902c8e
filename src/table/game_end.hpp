#pragma once

#include <array>
#include <vector>

#include "engine/component.hpp"
#include "engine/ease.hpp"
#include "engine/sprite.hpp"
#include "net/table_events.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

class Button;
class Canvas;
class CanvasGroup;
class FastGameEnd;
class Image;
class Ribbon_Controller;
class Text;

/// The end of a game in any room but training. It shows the score, flies the chips and the experience to the upper bar,
/// and then offers the way on: a replay with the same partner, a new game, and at last the lobby.
class GameEnd final : public Component {
public:
    /// Something that slides and fades through the frame.
    struct Page {
        Ref<Node> rect;
        Ref<CanvasGroup> group;
        Ref<Canvas> canvas;
    };

    /// What there is once for a lost game and once for a won one.
    struct Layout {
        Ref<Canvas> flagCanvas;
        Ref<Ribbon_Controller> flagController;
        Sprite panelSprite;

        Page score;
        Ref<Text> scoreText1;  ///< The player's team.
        Ref<Text> scoreText2;

        Page chips;
        Ref<Text> redChipsText;
        Ref<Text> greenChipsText;
        Ref<Node> redChipsStartPosRect;
        Ref<Node> greenChipsStartPosRect;

        Page points;
        Ref<Node> tourPointsGameobject;  ///< The tournament's sign and points.
        Ref<Text> pointsText;
        Ref<Node> expPointsRect;
        Ref<Text> expText;
    };

    /// A question that counts down.
    struct Offer {
        Page page;
        Ref<Button> yesButton;
        Ref<Button> noButton;
        Ref<Text> timerText;
        Ref<Image> timerImage;
    };

    struct Body {
        Ref<CanvasGroup> screenGroup;  ///< All of it, unseen while the last round's score is shown.
        Ref<Node> backgroundRect;      ///< Opens from a line, by its anchors.
        Ref<Image> backgroundImage;
        Color winColor;
        Color loseColor;
        Ref<Node> panelRect;  ///< Fills its parent, and folds away before the offers.
        Ref<Image> panelImage;
    };

    struct Stars {
        std::array<Ref<Node>, 3> starsRects;
        Ref<CanvasGroup> starsCanvasGroup;
        Curve starsCurve;
    };

    /// Two layers above the upper bar, with what flies to it.
    struct Flights {
        Ref<Canvas> cacheChipsCanvas;
        std::vector<Image*> redChipsImages;
        std::vector<Image*> greenChipsImages;
        Ref<Canvas> cachePointsCanvas;
        Ref<Text> expCloneText;
    };

    struct BestScore {
        Ref<Node> bestScoreRect;  ///< Unrolls for a new best.
        Ref<Text> bestScoreText;
        Ref<CanvasGroup> bestEverCanvasGroup;
        Ref<Text> bestEverScoreText;
        Ref<CanvasGroup> shareCanvasGroup;
    };

    struct Refs {
        Body body;
        std::array<Layout, 2> layouts;  ///< Lost, then won.
        Stars stars;
        Flights flights;
        BestScore best;
        Offer replay;
        Offer newGame;
        Ref<Node> partnerLeftLine;  ///< On the new game's page, shown only when that is why it is offered.
        Ref<FastGameEnd> fastGameEnd;
    };

    /// The frame's anchors when it is open.
    static constexpr Vec2 kOpenAnchorMin{0.2115205, 0.1658967};
    static constexpr Vec2 kOpenAnchorMax{0.7884794, 0.7506276};
    /// How far the experience moves to the left when no tournament points stand beside it.
    static constexpr float kLoneExpShift = 320;
    static constexpr float kBestScoreHeight = 320;

    explicit GameEnd(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<GameEnd> instance;

    /// `score1` is the player's team's. `Account` gets the new balances at once; the screen waits for the last round's
    /// score to go, unless the server has cut the game short.
    static void Show(bool win, int score1, int score2, const GlobalScore& result);
    /// There will be no replay. Ignored while the screen is hidden.
    static void PartnerLeft();
    /// Takes away all of it, wherever it has come to.
    static void Disable();
    /// Hides only the screen itself.
    static void TurnOffGameobject();
    static void OnFastGameEndClose() { instance->GoToLobby(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The ceremony.

    const Layout& Shown() const { return _refs.layouts[_won ? 1 : 0]; }
    void StoreNumbers(int score1, int score2);
    Routine Sequence();
    void Open() const;
    void ShowBestScore() const;
    void PopStar(size_t index) const;
    void Close() const;

    // The upper bar.

    void ShowUpperBar();
    void HideUpperBar();
    void FlyChips();
    void FlyChips(ChipType type, int amount, const std::vector<Image*>& images, const Node& from, const Node& to);
    void FlyExperience() const;

    // The way on.

    void ListenToOffers();
    void ResetOffers() const;
    void OfferWayOn();
    void OpenOffer(const Offer& offer, const char* countDown, Action onTimeUp);
    void OpenNewGame();
    void OnReplayClick();
    void OnNewGameClick();
    void OnNewGameCancel();
    void GoToLobby() const;
    static void StopCountDowns();

    Refs _refs;
    GlobalScore _result;
    bool _won = false;
    bool _isBest = false;  ///< The team's score beats the player's best so far.
    bool _partnerLeft = false;
    bool _showsUpperBar = false;
};

}  // namespace orvenda
