#pragma once

#include "scenes/kit/kit.hpp"
#include "tournaments/tournament_screens.hpp"

/// What several of the tournament screens show.
namespace orvenda {

/// Also the size of the choice of a room, which opens over the game list and must cover its title.
inline constexpr Vec2 kGameListSize{1660, 930};

/// A hidden dialog with a title plate and a close button.
kit::DialogParts TournamentDialog(Node& parent, std::string name, Vec2 size, bool hasFooter = true);

struct TimeLeftParts {
    Text* caption;
    Text* timer;
};

/// A clock beside a caption over a count-down; best at least 360x100.
TimeLeftParts TimeLeft(Node& parent, const Placement& at);

inline TournamentScreen::Frame FrameOf(const kit::DialogParts& dialog, const TimeLeftParts& timeLeft) {
    return {.titleText = dialog.title, .timerText = timeLeft.timer, .exitButton = dialog.close};
}

/// The three cups in a brass frame; best 532x412.
Image& PodiumPicture(Node& parent, const Placement& at);
/// A lock in the middle of `parent`.
Node& Padlock(Node& parent);

}  // namespace orvenda
