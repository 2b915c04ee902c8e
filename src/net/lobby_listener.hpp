#pragma once

#include <map>
#include <span>
#include <string>

#include "net/json.hpp"
#include "net/listener.hpp"

/// What the server connection asks of the lobby.
namespace orvenda {

class PopUpsListener : public Listener<PopUpsListener> {
public:
    virtual void SetWaitingScreen(bool value, float disableTime, bool isGameRequest) = 0;
    /// Green chips 0, red 1, gold 2.
    virtual void NotEnoughChips(int errorCode) = 0;
    /// Shows the rewards of a notifications reply, one object each.
    virtual void AddResources(std::span<const JsonNode> notifications) = 0;
};

/// The delivery form of the real-card gift.
class RealCardFormListener : public Listener<RealCardFormListener> {
public:
    /// Has all of "fullName", "email", "country", "city", "address", "zipCode" and "phone".
    virtual void FillRealCardSubmitForm(const std::map<std::string, std::string>& details) = 0;
    virtual void OpenRealCardSubmitFormSuccess() = 0;
    virtual void OpenRealCardSubmitFormFail() = 0;
};

/// The sign-in's loading bar.
class LoginLoadingListener : public Listener<LoginLoadingListener> {
public:
    virtual void StartLoading(int loadCount) = 0;
    virtual void Stop(float delay) = 0;
};

/// The lobby's controller.
class MenuListener : public Listener<MenuListener> {
public:
    /// Whether the player is at a table.
    virtual bool IsInGame() const = 0;
    virtual void SetWaitingForGame() = 0;
    /// Takes the player from the table back to the lobby.
    virtual void GoMenuFromGame() = 0;
};

}  // namespace orvenda
