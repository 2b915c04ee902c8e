#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/component.hpp"

/// The screens that the tournament manager opens. Dates are milliseconds since 1970.
namespace orvenda {

class Button;
class Text;
class Toggle;

/// A screen about one tournament, with its name and the time left of it. Its node is active while it is shown.
class TournamentScreen : public Component {
public:
    struct Frame {
        Ref<Text> titleText;
        Ref<Text> timerText;
        Ref<Button> exitButton;
    };

    void Close();

protected:
    explicit TournamentScreen(const Frame& frame) : _frame{frame} {}

    /// An override calls this first.
    void OnCreate() override;
    void Show(std::string_view title, std::int64_t endDate);

private:
    Frame _frame;
    RoutineHandle _timer;
};

/// Invites the player to a tournament not yet joined.
class TournamentJoin final : public TournamentScreen {
public:
    struct Refs {
        Frame frame;
        Ref<Text> descriptionText;
        Ref<Button> joinButton;
        Ref<Button> aboutButton;
    };

    explicit TournamentJoin(const Refs& refs) : TournamentScreen{refs.frame}, _refs{refs} {}

    void Open(std::int64_t endDate, std::string_view description, std::string_view tournamentName);

private:
    void OnCreate() override;

    Refs _refs;
};

/// A tournament's conditions and prizes.
class TournamentAbout final : public TournamentScreen {
public:
    struct Refs {
        Frame frame;
        Ref<Text> description1Text;
        Ref<Text> description2Text;
        Ref<Button> joinButton;
    };

    explicit TournamentAbout(const Refs& refs) : TournamentScreen{refs.frame}, _refs{refs} {}

    /// It offers to join exactly when `fromJoin`.
    void Open(bool fromJoin, std::string_view title, std::int64_t endDate, std::string_view description1,
              std::string_view description2);

private:
    void OnCreate() override;

    Refs _refs;
};

/// A joined tournament: the player's figures beside three tabs, for the game slots, the leaderboard and the rewards.
class TournamentGameList final : public TournamentScreen {
public:
    static constexpr std::size_t kTabCount = 3;

    struct Refs {
        Frame frame;
        Ref<Text> scoreText;
        Ref<Text> positionText;
        Ref<Text> rewardText;
        Ref<Text> scoreTextLocalization;  ///< The figures' captions.
        Ref<Text> positionTextLocalization;
        Ref<Text> rewardTextLocalization;
        std::array<Ref<Toggle>, kTabCount> tabToggles;
        std::array<Ref<Node>, kTabCount> tabGameobjects;
        Ref<Button> aboutButton;
    };

    explicit TournamentGameList(const Refs& refs) : TournamentScreen{refs.frame}, _refs{refs} {}

    /// Opens on the game slots.
    void Open(std::string_view title, std::int64_t endDate, std::string_view score, int position,
              std::string_view reward);
    /// Writes the player's figures.
    void Init2(std::string_view score, int position, std::string_view reward) const;

private:
    void OnCreate() override;

    Refs _refs;
};

/// The tournaments that the player has played. Its node is active while it is shown.
class TournamentHistory final : public Component {
public:
    struct Refs {
        Ref<Text> playedToursText;
        Ref<Button> closeButton;
    };

    explicit TournamentHistory(const Refs& refs) : _refs{refs} {}

    void Open(int gamesCount);
    void SetGamesCount(int gamesCount) const;
    void Close();

private:
    void OnCreate() override;

    Refs _refs;
};

}  // namespace orvenda
