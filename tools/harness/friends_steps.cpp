/*
 * Drives the friends' table from both sides. The player's steps tap and type in the pop-up, while
 * friends act by events handed straight to the server in JSON. Both kinds end in a fixed wait, so
 * callers can look at the result at once.
 */
#include "harness/friends_steps.hpp"

#include <fmt/core.h>

#include "harness/lobby_steps.hpp"

namespace orvenda::harness {
namespace {

constexpr double kTimeToSettle = 1.2;

void Act(Client& client, standin::Player& person, std::string_view event) {
    client.server.Act(person, event);
    client.run.Wait(kTimeToSettle);
}

}  // namespace

void OpenFriendsPopup(Client& client) {
    EnterRoom(client, "friends");
    client.run.Wait(kTimeToSettle);
}

void HostTable(Client& client) {
    // The button is there only while the player has no ticket, so a second call buys nothing.
    if (driver::Player::Sees("FriendsPopup/BuyNow")) client.player.Tap("FriendsPopup/BuyNow");
    client.player.TapWhenReady("FriendsPopup/StartGame");
    client.run.Wait(kTimeToSettle);
}

void JoinTable(Client& client, std::string_view password) {
    // The tap puts the field in focus, so that the keys that follow reach it.
    client.player.Tap("FriendsPopup/Password");
    client.player.Press(platform::Key::SelectAll);
    client.player.Type(password);
    client.player.Tap("FriendsPopup/Join");
    client.run.Wait(kTimeToSettle);
}

standin::Player& AddTicketHolder(Client& client, std::string name, std::string password) {
    standin::Player& holder = client.server.AddPlayer(std::move(name));
    // The ticket lasts an hour from the server's present time; it has to be in place before the
    // holder opens a table.
    holder.ticket = {std::move(password), client.server.Now() + std::chrono::hours{1}};
    return holder;
}

void FriendOpensTable(Client& client, standin::Player& host) {
    Act(client, host, R"({"event":63})");
}

standin::Player& FriendJoins(Client& client, std::string name, std::string_view password) {
    standin::Player& person = client.server.AddPlayer(std::move(name));
    // Doubled braces are fmt's way to write single ones: "abc" gives
    // {"event":64,"password":"abc"}. The password goes in as it is, so it must hold no quotes or
    // backslashes.
    Act(client, person, fmt::format(R"({{"event":64,"password":"{}"}})", password));
    return person;
}

void FriendLeaves(Client& client, standin::Player& person) {
    Act(client, person, R"({"event":27})");
}

}  // namespace orvenda::harness
