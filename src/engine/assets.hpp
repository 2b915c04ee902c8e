#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.hpp"

namespace orvenda {

/// The picture drawn from assets/art/<name>.svg, such as "kit/chip_red"; the same sprite each time. Its atlas is loaded
/// now if it is not yet. Throws when there is no such picture.
Sprite Art(std::string_view name);

/// The built assets in `EngineOptions::assetFolder`. Without `EngineOptions::loadsPictures` no pixels are ever read,
/// and loading is done at once.
namespace assets {

/// The path of a file such as "fonts/body.ttf".
std::string PathOf(std::string_view name);
/// A whole file. Throws, with one line that names it, when it is missing.
std::string Read(std::string_view name);

/// Starts decoding, on other threads, every atlas that is not yet loaded.
void BeginLoadingArt();
/// How much of that is on the pages, from 0 to exactly 1.
float ArtProgress();

/// Called by the engine every frame: uploads what has been decoded, and, in the background, swaps the loaded pages for
/// those of the density that suits `pixelsPerUnit`. Allocates nothing when there is nothing to do.
void Update(float pixelsPerUnit);

}  // namespace assets
}  // namespace orvenda
