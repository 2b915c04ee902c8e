/*
 * Handles gifts and emojis, which need no turn and can be sent in any phase. A failed gift is
 * answered with a reason to its sender, while a disallowed emoji throws a Refusal.
 */
#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {

void Table::SendGift(int seat, int giftId, int receiverId) {
    Player& sender = *_seats[seat].player;
    const auto gift = std::ranges::find(_world.config.gifts, giftId, &Gift::id);
    const auto receiver = std::ranges::find_if(
        _seats, [&](const Place& place) { return place.player && place.player->id == receiverId; });
    const auto refuse = [&](const char* why) {
        Tell(seat, {{"event", kGiftSend}, {"success", false}, {"error", why}});
    };
    // Has to come first, as the checks below dereference the gift.
    if (gift == _world.config.gifts.end() || receiver == _seats.end()) return refuse("unknown");
    if (gift->vip && !_world.IsVip(sender)) return refuse("vipOnly");
    if (sender.chips.gold < gift->price) return refuse("notEnough");

    // Gold is taken after all the checks, so a refusal changes nothing. Having exactly the price
    // is enough.
    sender.chips.gold -= gift->price;
    receiver->player->gifts.push_back(giftId);
    Tell(seat, {{"event", kGiftSend}, {"success", true}, {"giftId", giftId}});
    TellAll({{"event", kGiftGet}, {"userId", sender.id}, {"giftId", giftId}, {"receiverId", receiverId}});
}

void Table::SendEmoji(int seat, int emojiId, bool isPhrase) {
    const Player& sender = *_seats[seat].player;
    // Scripted players may chat without being VIPs.
    if (!sender.isScripted && !_world.IsVip(sender)) throw Refusal{"only a VIP may chat"};
    TellAll({{"event", kEmojiGet}, {"userId", sender.id}, {"emojiId", emojiId}, {"chat", isPhrase}});
}

}  // namespace orvenda::standin
