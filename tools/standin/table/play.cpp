#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/rules/bot.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

constexpr Duration kTrickCollection = 1400ms;
constexpr Duration kShownDeclaration = 2400ms;

}  // namespace

void Table::OfferCards() const {
    const int seat = _round->turn;
    Json offer{{"event", kValidCards}, {"cards", ListOf(_round->Legal())}};
    if (!_seats[seat].hasDeclared) {
        for (const Declaration& each : _round->declarations[seat]) offer["announcements"].push_back(ListOf(each.cards));
    }
    Tell(seat, offer);
}

void Table::OnDeclaration(int seat, const Json& message) {
    const bool declines = message.at("cancel");
    if (!IsTurnOf(seat, Phase::Playing, message) || _seats[seat].hasDeclared) throw Refusal{"nothing was offered"};
    if (declines) _round->declarations[seat].clear();
    if (const Json words = Declare(seat); !words.empty()) {
        TellAll({{"event", kAnnouncementPublic}, {"userId", IdAt(seat)}, {"declareAnnouncementWords", words}});
    }
}

/// The words that a seat has yet to say. Whoever plays the first card without answering the offer declares with it.
Json Table::Declare(int seat) {
    Json words = Json::array();
    if (std::exchange(_seats[seat].hasDeclared, true)) return words;
    for (const Declaration& each : _round->declarations[seat]) words.push_back(each.word);
    return words;
}

void Table::OnCard(int seat, const Json& message) {
    const auto card = CardOf(message.at("card").get<std::string>());
    if (!card) throw Refusal{"no such card"};
    if (!IsTurnOf(seat, Phase::Playing, message)) throw Refusal{"not your turn to play"};
    const Cards legal = _round->Legal();
    // The client already shows its card on the table and waits: the only way to refuse one is to name another.
    if (!Holds(legal, *card)) return Play(ChooseCard(*_round));
    if (legal.size() > 1 && std::exchange(_world.faults.correctNextCard, false)) {
        return Play(*card == legal.front() ? legal.back() : legal.front());
    }
    Play(*card);
}

void Table::Play(Card card) {
    const int seat = _round->turn;
    const Json words = Declare(seat);
    const Played played = _round->Play(card);
    Json message{{"event", kPlayedCard}, {"userId", IdAt(seat)}, {"playState", ++_state}, {"card", Code(card)}};
    if (!words.empty()) message["declareAnnouncementWords"] = words;
    if (!played.blotWord.empty()) message["isBlot"] = played.blotWord;

    Duration pause{};
    if (!played.fullTrick.empty()) {
        pause += Paced(kTrickCollection);
        message["score"] = _round->points;
        message["hand"] = {
            {"cards", ListOf(played.fullTrick)}, {"winnerUser", IdAt(_round->turn)}, {"startFrom", played.trickLeader}};
    }
    if (_round->IsOver()) {
        TellAll(message);
        _phase = Phase::RoundOver;
        return After(pause, [this] { EndRound(); });
    }
    // In the second trick each seat lays open what counts of its declarations, before it plays.
    if (_round->tricksPlayed == 1) {
        const PerSeat<Declarations> counting = KeepTheBest(_round->declarations);
        for (const Declaration& each : counting[_round->turn]) {
            message["showAnnouncements"].push_back(ListOf(each.cards));
            pause += Paced(kShownDeclaration);
        }
    }
    const Duration limit = pause + _world.config.turnTime;
    message["users"] = Json::array({IdAt(_round->turn)});
    message["timeout"] = limit.count();
    TellAll(message);
    // The ring starts with this message, so a person's turn opens with it, and the playable cards come with the ring;
    // only a bot waits for the trick to go and the declarations to be seen.
    const Place& next = _seats[_round->turn];
    AwaitTurn(next.isBot || next.player->isScripted ? pause : Duration::zero(), limit);
}

}  // namespace orvenda::standin
