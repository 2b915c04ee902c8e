/*
 * Turns the server's gift list into sorted entries and keeps the gifts' pictures in a bounded
 * folder on the device. Load and Store both go through CachePath, so a name it refuses is neither
 * read nor written. A successful Store trims the folder, going by the time of last use that Load
 * renews.
 */
#include "table/social/gift_catalogue.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "net/convert.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace orvenda {
namespace {

constexpr std::string_view kFolder = "Gifts";

std::optional<std::string> CachePath(std::string_view name) {
    // The length is given because the third character is a null, at which a plain literal would
    // end.
    constexpr std::string_view kSeparators{"/\\\0", 3};
    if (name.empty() || name.find_first_of(kSeparators) != std::string_view::npos) return std::nullopt;
    return std::string{kFolder} + '/' + std::string{name} + ".png";
}

/// Drops the pictures used least recently until the rest are within the bounds; the one just written stays.
void Trim(platform::Files& files, std::string_view written) {
    std::vector<platform::FileEntry> entries = files.List(kFolder);
    // Cuts the folder and the slash, as entries carry bare names: "Gifts/rose.png" loses 6
    // characters and becomes "rose.png".
    const std::string_view writtenName = written.substr(kFolder.size() + 1);
    std::ranges::sort(entries, [writtenName](const platform::FileEntry& a, const platform::FileEntry& b) {
        const bool aWritten = a.name == writtenName, bWritten = b.name == writtenName;
        return aWritten != bWritten ? aWritten : a.lastUsed > b.lastUsed;
    });
    std::uintmax_t bytes = 0;
    std::size_t count = 0;
    for (const platform::FileEntry& entry : entries) {
        // Removed files stay in the sum, so everything after the first one over the size bound
        // goes too. Files of 30, 25 and 1 MiB add up to 30, 55 and 56 against a bound of 50, and
        // only the first is kept.
        bytes += entry.bytes;
        if (++count > gift_cache::kMostFiles || bytes > gift_cache::kMostBytes) {
            files.Remove(std::string{kFolder} + '/' + entry.name);
        }
    }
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
    // Stable, so gifts with an equal order stay as the server listed them.
    std::ranges::stable_sort(gifts, {}, &GiftData::order);
    return gifts;
}

std::optional<platform::Bitmap> gift_cache::Load(platform::Files& files, std::string_view name) {
    const auto path = CachePath(name);
    const auto bytes = path ? files.Read(*path) : std::nullopt;
    auto picture = bytes ? platform::DecodePicture(*bytes) : std::nullopt;
    // Only a picture that could be decoded is renewed, so a damaged file ages and is trimmed in
    // time.
    if (picture) files.Touch(*path);
    return picture;
}

void gift_cache::Store(platform::Files& files, std::string_view name, const platform::Bitmap& picture) {
    const auto path = CachePath(name);
    if (!path) return;
    // Shrunk only when it must be, as a copy of a picture stalls the frame.
    std::optional<platform::Bitmap> shrunk;
    // Both branches are lvalues, so this binds to the caller's picture or to the one inside shrunk
    // without a copy.
    const platform::Bitmap& fitted = std::max(picture.width, picture.height) <= kMostSide
                                         ? picture
                                         : shrunk.emplace(platform::FitWithin(picture, kMostSide));
    const std::string png = platform::EncodePng(fitted);
    if (png.size() > kMostPictureBytes)
        return log::Warning(fmt::format("The picture of the gift {} is too large", name));
    if (files.Write(*path, png)) Trim(files, *path);
}

}  // namespace orvenda
