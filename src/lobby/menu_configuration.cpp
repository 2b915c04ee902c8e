// MenuManager: hands the game configuration to the screens that show it.
#include <algorithm>

#include "lobby/game_config.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/scroller.hpp"
#include "localisation/binders/cash_games_binder.hpp"
#include "localisation/binders/fast_game_binders.hpp"
#include "platform/log.hpp"
#include "store/buy_chips.hpp"
#include "store/free_chips_menu.hpp"
#include "store/iap_manager.hpp"
#include "store/offer_with_real_card_animation.hpp"
#include "table/fast_game_end.hpp"
#include "table/game_menu_manager.hpp"
#include "tournaments/tournament_game_pick.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {
namespace {

// Copies the prices of three rooms; micro is passed on without a minimum level, and the fast and
// bonus rooms not at all.
void ApplyToTournaments(const RoomsConfig& rooms) {
    TournamentGamePick::SetBetWin("micro", rooms.micro.cost, rooms.micro.win);
    TournamentGamePick::SetBetWin("big", rooms.big.cost, rooms.big.win);
    TournamentGamePick::SetMinimumLevel("big", rooms.big.minLevel);
    TournamentGamePick::SetBetWin("professional", rooms.professional.cost, rooms.professional.win);
    TournamentGamePick::SetMinimumLevel("professional", rooms.professional.minLevel);
    TournamentManager::minLevel = rooms.tournamentsMinLevel;
}

}  // namespace

// A section that can't be read ends the reading, and leaves those before it in force.
void MenuManager::event_game_config(const JsonNode& json) {
    // Stands outside the try because this reader doesn't throw: the price is updated even when the
    // first section below fails.
    Account::friendsGamePrice = ReadFriendsGamePrice(json);
    try {
        // Each reader finishes before its result is applied, so a bad section changes nothing of
        // its own. If `vipPacks` is malformed, rooms and chip packs are new, `_vipPacks` stays as
        // it was, and the free chips are not reached. The level passed here decides only which
        // rooms must have a `disabled` key.
        ApplyRooms(ReadRooms(json, Account::level));

        const ChipPacksConfig chipPacks = ReadChipPacks(json);
        if (chipPacks.hasRealCard) _refs.chipsCardOffer->EnableAnimation();
        discount = chipPacks.discount;
        endDate = chipPacks.endDate;
        IAPManager::instance->InitializePurchasing(discount, endDate);
        BuyChips::SetNums(discount, endDate);

        const VipPacksConfig vipPacks = ReadVipPacks(json);
        // Replaces the whole list, which invalidates pointers handed out earlier by
        // `GetVipPackById`.
        _vipPacks = vipPacks.packs;
        if (vipPacks.hasRealCard) _refs.vipCardOffer->EnableAnimation();

        const FreeChipsConfig freeChips = ReadFreeChips(json);
        FreeChipsMenu::instance->SetChips(freeChips.videoChips, freeChips.inviteChips);
        // Reached only when all sections were read, and after `SetNums` and `SetChips` have
        // delivered their values.
        BuyChips::Init();
    } catch (const JsonError& error) {
        log::Warning(std::string{"The game configuration was not read to its end: "} + error.what());
    }
}

void MenuManager::ApplyRooms(const RoomsConfig& rooms) {
    Localization_CashGames& texts = *_refs.cashGameLocalization;
    // Without a fast room the texts and costs set earlier stay, while its missing level still
    // locks it through `rooms.locks`.
    if (rooms.fast) {
        texts.SetCost_Fast(rooms.fast->cost, rooms.fast->win);
        _refs.fastLobbyLocalization->SetValues(rooms.fast->cost, rooms.fast->scoreEnd, rooms.fastGameHours);
        FastGameEnd::instance->SetCost(rooms.fast->cost);
        log::Info("event_game_config " + std::to_string(rooms.fast->scoreEnd));
    }
    texts.SetCost_Micro(rooms.micro.cost, rooms.micro.win);
    texts.SetLevel_Big(rooms.big.minLevel);
    texts.SetCost_Big(rooms.big.cost, rooms.big.win);
    texts.SetLevel_Professional(rooms.professional.minLevel);
    texts.SetCost_Professional(rooms.professional.cost, rooms.professional.win);
    texts.SetLevel_Bonus(rooms.bonus.minLevel);
    // Takes no win, which `ReadRooms` leaves at 0 for this room.
    texts.SetCost_Bonus(rooms.bonus.cost);
    texts.SetScoreEnd(rooms.scoreEnd);
    GameMenuManager::Instance()->roomScoreEndValues = rooms.scoreEnd;
    ApplyToTournaments(rooms);
    // Kept beyond this call so that `UpdateLevel` can work out the locks again when the level
    // changes without a new configuration.
    _roomLocks = rooms.locks;
    scroller::Lock(_roomLocks.LockedAt(Account::level));
}

// Returns null for an unknown id and the first match for a repeated one. The pointer leads into
// `_vipPacks`, so use it at once and don't keep it past the next `event_game_config`.
const VipPack* MenuManager::GetVipPackById(int id) {
    const std::vector<VipPack>& packs = instance->_vipPacks;
    const auto found = std::ranges::find(packs, id, &VipPack::id);
    return found == packs.end() ? nullptr : &*found;
}

}  // namespace orvenda
