// PopUps: the server's reward notifications.
#include "foundation/settings.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "platform/log.hpp"
#include "store/level_up_pop_up.hpp"
#include "store/menu_add_resources_manager.hpp"

namespace orvenda {
namespace {

// Turns a single colour and amount into the three separate amounts that `AddPopup` takes.
void OpenChest(ChipType type, int amount) {
    ChipAmounts reward;
    reward[type] = amount;
    MenuAddResourcesManager::Instance()->AddPopup(reward.red, reward.green, reward.yellow);
}

/// These two say whether to go on with the list.
bool GrantChips(const JsonNode& entry) {
    const int amount = entry["amount"].Int();
    // An amount of zero or less ends the whole list, whereas an unknown chip name below merely
    // opens no chest and lets the list go on.
    if (amount <= 0) {
        log::Info("OnAddResources: Amount <= 0");
        return false;
    }
    if (const auto type = ChipTypeNamed(entry["chips"].String())) OpenChest(*type, amount);
    return true;
}

// An unknown pack ends the list before any chest is opened or the VIP status is set.
bool GrantVipPack(int vipId) {
    const VipPack* pack = MenuManager::GetVipPackById(vipId);
    if (!pack) {
        log::Info("OnAddResources: There is no vipPack with id " + std::to_string(vipId));
        return false;
    }
    const auto& bonus = pack->bonus;
    MenuAddResourcesManager::Instance()->AddPopup(bonus.at("red"), bonus.at("green"), bonus.at("yellow"));
    MenuManager::SetVIP(true);
    return true;
}

}  // namespace

void PopUps::LevelUp(std::vector<std::string> levels, int redChips, int greenChips, int goldChips) {
    instance->_refs.levelUp->Show(std::move(levels), redChips, greenChips, goldChips);
}

void PopUps::AddResources(std::span<const JsonNode> notifications) {
    for (const JsonNode& entry : notifications) {
        // This applies to VIP entries too, although `GrantVipPack` reads neither field.
        if (!entry.Has("amount") || !entry.Has("chips")) continue;
        const std::string type = entry["type"].String();
        // A false result drops everything that follows: of chip grants of 100, 0 and 50, only the
        // 100 gets a chest.
        if (type == "chip" && !GrantChips(entry)) return;
        if (type == "vip" && entry.Has("vipId") && !GrantVipPack(entry["vipId"].Int())) return;
    }
}

void PopUps::CheckNotifications(const JsonNode& json) {
    if (!json.HasValue()) return;
    if (Settings::devMode) log::Info(json.IndentedText());
    for (const JsonNode& entry : json.Elements()) {
        // The amount arrives as text here. One that can't be read counts as 0 and is skipped, and
        // unlike in `AddResources` the entries after it are still handled.
        const int amount = entry["amount"].TryIntFromText().value_or(0);
        if (amount <= 0 || !entry.Has("chips")) continue;
        const std::optional<ChipType> type = ChipTypeNamed(entry["chips"].String());
        if (!type) {
            log::Info("CheckTest: Chip type not defined");
            continue;
        }
        // The total already includes this grant, so it is noted before the chest opens and put
        // back afterwards. A total of 500 that includes a grant of 100 is still 500 after this
        // step, whatever the chest did to it.
        const int total = chips::Total(*type);
        OpenChest(*type, amount);
        chips::SetTotal(*type, total);
    }
}

}  // namespace orvenda
