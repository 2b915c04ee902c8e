#pragma once

#include <string>

#include "engine/sprite.hpp"
#include "net/picture_download.hpp"

namespace orvenda {

/// Downloads a player's picture. A GIF, and an address too short to be one, give no picture, at once.
Future<PictureReply> FetchAvatar(const std::string& url);

/// The picture that came, or the default avatar of `gender`.
Sprite AvatarSprite(PictureReply reply, int gender);

}  // namespace orvenda
