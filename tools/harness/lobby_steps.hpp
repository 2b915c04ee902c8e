#pragma once

#include <string_view>

#include "harness/client.hpp"

/// The player's way through the lobby, by real taps. A step that does not come off throws.
namespace orvenda::harness {

/// Launches the main scene, signs in as a guest unless the device does so by itself, and waits until the game pick
/// takes taps. Arrange the account first; `server.MakeMe(standin::Profile::Regular)` is one without pop-ups.
void SignIn(Client& client);
/// Waits until the lobby is shown and nothing slides.
void WaitForLobby(Client& client);
/// Taps a control that leads to another menu element, and waits until that has arrived.
void Navigate(Client& client, std::string_view path);
/// Goes to the cash games unless they are shown, and brings a room to the centre by tapping beside it.
void CentreRoom(Client& client, std::string_view roomType);
/// The same, and taps the room, which asks the server for a game. "friends" is the friends' button.
void AskForGame(Client& client, std::string_view roomType);
/// The same, and waits until the table is shown.
void EnterRoom(Client& client, std::string_view roomType);
/// Opens the reward chests that are shown, and waits until they are gone.
void ClaimRewards(Client& client);

}  // namespace orvenda::harness
