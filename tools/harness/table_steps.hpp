#pragma once

#include <functional>
#include <string>

#include "harness/client.hpp"

/// Looking at the table and playing at it, as a player does. Cards are runs of letters, and pairs are {us, them}.
namespace orvenda::harness {

/// What is to be seen, read from where the cards lie and what the texts say. Cheap enough for every frame.
struct TableOnScreen {
    std::string hand;      ///< Face up along the bottom edge, from left to right.
    std::string playable;  ///< Those of them that would take a tap.
    std::string trumps;    ///< Those of them that are coloured as trumps.
    std::string trick;     ///< Face up in the middle, from the lowest to the topmost.
    int backs = 0;         ///< Cards face down in the window.
    standin::PerTeam roundPoints{};
    standin::PerTeam gameScore{};
    std::string turn;  ///< The seats whose rings are running, as "Bottom" or "RightTop".
};

TableOnScreen ReadTable();

/// Taps the bidding menu's button for the call, once it can be tapped.
void Say(Client& client, standin::Call call);
/// Taps a card of the hand, once it lies there and may be played.
void PlayCard(Client& client, char letter);

/// Takes the player's turn if it has come and the screen is ready for it: bids a suit that it is long in or passes,
/// declares what is offered, plays a legal card. Says whether it tapped anything.
bool TakeTurn(Client& client);

/// Runs frames and takes the player's turns until `done` holds, which is asked in every frame. Throws if that takes
/// more than `limit` simulated seconds.
void PlayUntil(Client& client, const std::function<bool(const standin::TableView&)>& done, double limit = 3600);
/// The same, until the server's table is in that phase.
void PlayUntil(Client& client, standin::Phase phase);

}  // namespace orvenda::harness
