/*
 * Names the event numbers that both directions of the game's traffic use. Each value is written
 * out, so adding or moving a name leaves the others as they were, and gaps between the numbers are
 * allowed.
 */
#pragma once

namespace orvenda::standin {

/// The numbers of the game events.
enum Event : int {
    // The enum is unscoped, so its names convert to `int` without a cast.
    kWelcome = 0,
    kFindRoom = 1,
    kJoinRoom = 2,
    kGetCards = 4,
    kValidCards = 5,
    kGlobalScore = 6,
    kPlayedCard = 7,
    kPlay = 8,
    kTalk = 12,
    kWelcomeAnswer = 14,
    kPlayersInfo = 16,
    kAnnouncement = 17,
    kAnnouncementPublic = 19,
    kAllowPlay = 21,
    kFirstPlay = 23,
    kForceLeave = 24,
    kGiftSend = 25,
    kGiftGet = 26,
    kStopWaiting = 27,
    kNext = 30,
    kPartnerReplay = 31,
    kPartnerLeave = 32,
    kEmojiSend = 34,
    kEmojiGet = 35,
    kChargeUser = 36,
    kTournamentList = 57,
    kAllowCreateFriendsGame = 58,
    kAllowJoinFriendsGame = 59,
    kPartnerChosen = 60,
    kFriendJoined = 61,
    kFriendLeft = 62,
    kCreateFriendsGame = 63,
    kJoinFriendsGame = 64,
    kChoosePartner = 65,
};

}  // namespace orvenda::standin
