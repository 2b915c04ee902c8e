#pragma once

#include <optional>
#include <string>

#include "engine/routine.hpp"
#include "platform/bitmap.hpp"

namespace orvenda {

struct PictureReply {
    /// Nothing after a failure, and when what came is not a picture or is too large.
    std::optional<platform::Bitmap> picture;
    std::string error;  ///< Not empty after a network or HTTP error.
    long status = 0;
};

/// Fetches a picture over http or https and decodes it, both in the background. For a game server reached over https,
/// the picture must be too. A picture that is longer than `mostSide` on a side, unless that is 0, is shrunk to fit it.
Future<PictureReply> DownloadPicture(const std::string& url, int mostSide = 0);

}  // namespace orvenda
