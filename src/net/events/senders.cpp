/*
 * Builds an event object for each choice the player makes and hands it to the current connection.
 * Lobby events go through SendToLobby and are published as the user, table events through
 * SendToRoom and are published in the room. Both helpers test _connection at the moment of the
 * call, so an event sent while there is none is dropped, not queued.
 */
#include "net/events/connection.hpp"
#include "net/events/event_type.hpp"
#include "net/front_end_manager.hpp"

namespace orvenda {
namespace {

using enum EventType;

// No tournament is written as JSON false, so the key stays in the event: an empty optional gives
// false, one holding t7 gives the string "t7".
JsonNode IdOrFalse(const FrontEndManager::TournamentId& tournamentId) {
    return tournamentId ? JsonNode{*tournamentId} : JsonNode{false};
}

}  // namespace

void FrontEndManager::SendToLobby(const JsonNode& event) {
    if (_connection) _connection->PublishAsUser(event);
}

void FrontEndManager::SendToRoom(const JsonNode& event) {
    if (_connection) _connection->PublishInRoom(event);
}

void FrontEndManager::sendFindRoom(const std::string& roomType, const TournamentId& tournamentId) {
    SendToLobby(Event(FIND_ROOM, {{"tournament", IdOrFalse(tournamentId)}, {"roomType", roomType}}));
}

void FrontEndManager::sendStopWaiting() {
    SendToLobby(Event(FORCE_LEAVE_USER));
}

void FrontEndManager::sendPartnerReplay(int partnerId, const std::string& roomType, const TournamentId& tournamentId) {
    SendToLobby(Event(PARTNER_REPLAY,
                      {{"partnerId", partnerId}, {"roomType", roomType}, {"tournament", IdOrFalse(tournamentId)}}));
}

void FrontEndManager::sendCreateGame() {
    SendToLobby(Event(CREATE_FRIENDS_GAME));
}

void FrontEndManager::sendJoinGame(const std::string& password) {
    SendToLobby(Event(JOIN_FRIENDS_GAME, {{"password", password}}));
}

void FrontEndManager::sendChoosePartner(int partnerId) {
    SendToRoom(Event(CHOOSE_PARTNER, {{"userId", _playerId}, {"partnerId", partnerId}}));
}

void FrontEndManager::sendCard(const JsonNode& data) {
    SendToRoom(WithEvent(data, PLAY));
}

void FrontEndManager::sendTalk(const JsonNode& data) {
    SendToRoom(WithEvent(data, TALK));
}

void FrontEndManager::sendAnnounce(const JsonNode& data) {
    SendToRoom(WithEvent(data, ANNOUNCEMENT));
}

void FrontEndManager::sendForceLeave(int partnerId, bool isTraining) {
    // LeaveRoom is called directly, so the null test in SendToRoom does not cover it.
    if (!_connection) return;
    _connection->LeaveRoom(isTraining ? Event(FORCE_LEAVE) : Event(FORCE_LEAVE, {{"partnerId", partnerId}}));
}

void FrontEndManager::sendGift(int giftIndex, int receiverId) {
    SendToRoom(Event(GIFT_SEND, {{"giftId", giftIndex}, {"receiverId", receiverId}}));
}

void FrontEndManager::sendEmoji(int emojiId) {
    // Shares EMOJI_SEND with sendDialogue, and only chat tells them apart: id 3 goes out with chat
    // false here and with chat true there.
    SendToRoom(Event(EMOJI_SEND, {{"emojiId", emojiId}, {"chat", false}}));
}

void FrontEndManager::sendDialogue(int dialogueId) {
    SendToRoom(Event(EMOJI_SEND, {{"emojiId", dialogueId}, {"chat", true}}));
}

}  // namespace orvenda
