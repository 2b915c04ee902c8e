#include "table/social/gift_catalogue.hpp"

#include <algorithm>

#include "net/convert.hpp"
#include "platform/files.hpp"

namespace orvenda {
namespace {

std::optional<std::string> CachePath(std::string_view name) {
    constexpr std::string_view kSeparators{"/\\\0", 3};
    if (name.empty() || name.find_first_of(kSeparators) != std::string_view::npos) return std::nullopt;
    return "Gifts/" + std::string{name} + ".png";
}

}  // namespace

std::optional<std::vector<GiftData>> ReadGifts(std::string_view json) {
    const JsonNode list = JsonNode::Parse(json)["gifts"];
    if (!list.IsArray()) return std::nullopt;

    std::vector<GiftData> gifts;
    for (const JsonNode& gift : list.Elements()) {
        if (!Convert_ToBoolean(gift["show"])) continue;
        gifts.push_back({.id = Convert_ToInt32(gift["id"]),
                         .name = Convert_ToString(gift["name"]),
                         .price = Convert_ToInt32(gift["price"]),
                         .vip = Convert_ToBoolean(gift["vip"]),
                         .order = Convert_ToInt32(gift["order"]),
                         .src = Convert_ToString(gift["src"])});
    }
    std::ranges::stable_sort(gifts, {}, &GiftData::order);
    return gifts;
}

std::optional<platform::Bitmap> gift_cache::Load(const platform::Files& files, std::string_view name) {
    const auto path = CachePath(name);
    const auto bytes = path ? files.Read(*path) : std::nullopt;
    return bytes ? platform::DecodePicture(*bytes) : std::nullopt;
}

void gift_cache::Store(platform::Files& files, std::string_view name, const platform::Bitmap& picture) {
    if (const auto path = CachePath(name)) files.Write(*path, platform::EncodePng(picture));
}

}  // namespace orvenda
