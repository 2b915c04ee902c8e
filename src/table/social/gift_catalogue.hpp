#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.hpp"

namespace orvenda {

namespace platform {
class Files;
}  // namespace platform

/// A gift that the server offers.
struct GiftData {
    int id = 0;
    std::string name;  ///< Names its picture's cache file.
    int price = 0;     ///< In gold.
    bool vip = false;  ///< Only a VIP may send it.
    int order = 0;
    std::string src;  ///< The picture's address.
};

/// The gifts to show, in their order; nothing for a text that is no catalogue.
std::optional<std::vector<GiftData>> ReadGifts(std::string_view json);

/// The gifts' pictures on the device, as "Gifts/<name>.png". They are never refreshed, and those used least recently
/// make way for others when the cache is full. A name that would lead to another folder has no file, so that gift's
/// picture is downloaded each time.
namespace gift_cache {

/// A larger picture is shrunk to this on its longest side: a few times what a tile shows.
inline constexpr int kMostSide = 512;
/// A picture whose file would be larger is not kept.
inline constexpr std::size_t kMostPictureBytes = std::size_t{2} << 20U;
inline constexpr std::uintmax_t kMostBytes = std::uintmax_t{50} << 20U;
inline constexpr std::size_t kMostFiles = 300;

/// Nothing when the file is missing or damaged. A picture that is found counts as used.
std::optional<platform::Bitmap> Load(platform::Files& files, std::string_view name);
/// A crash on the way leaves the file as it was.
void Store(platform::Files& files, std::string_view name, const platform::Bitmap& picture);

}  // namespace gift_cache
}  // namespace orvenda
