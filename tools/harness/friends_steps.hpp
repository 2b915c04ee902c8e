#pragma once

#include <string>
#include <string_view>

#include "harness/client.hpp"

/// The way to a friends' table, for the player by real taps, and for friends who have no client.
namespace orvenda::harness {

/// From the lobby, and waits until the pop-up takes taps.
void OpenFriendsPopup(Client& client);
/// In the pop-up: buys a ticket unless the player has one, opens the table and waits for the seats to line up.
void HostTable(Client& client);
/// In the pop-up: types a password over what the field holds, taps Join and waits for the answer.
void JoinTable(Client& client, std::string_view password);

/// A new person, who holds a ticket with that password.
standin::Player& AddTicketHolder(Client& client, std::string name, std::string password);
// Each of these waits until the client has shown what follows.
void FriendOpensTable(Client& client, standin::Player& host);
/// A new person joins the table that has the password.
standin::Player& FriendJoins(Client& client, std::string name, std::string_view password);
void FriendLeaves(Client& client, standin::Player& person);

}  // namespace orvenda::harness
