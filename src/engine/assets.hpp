#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.hpp"

namespace orvenda {

/// The picture drawn from assets/art/<name>.svg, such as "kit/chip_red"; the same sprite each time. Its atlas is loaded
/// now if it is not yet, unless an `ArtClaim` names it: that art comes when claimed. Throws when there is no such
/// picture.
Sprite Art(std::string_view name);

/// The built assets in `EngineOptions::assetFolder`. Without `EngineOptions::loadsPictures` no pixels are ever read,
/// and loading is done at once.
namespace assets {

/// The path of a file such as "fonts/body.ttf".
std::string PathOf(std::string_view name);
/// A whole file. Throws, with one line that names it, when it is missing.
std::string Read(std::string_view name);

/// Starts decoding, on other threads, every atlas that is not yet loaded, and keeps them all until `KeepArtInUse`.
void BeginLoadingArt();
/// How much of that is on the pages, from 0 to exactly 1.
float ArtProgress();
/// Ends `BeginLoadingArt`: from the next frame on, what no claim holds and no `Art` has asked for is given back.
void KeepArtInUse();

/// Waits on this thread for every page that is on its way, and puts each on its texture. For runs in simulated time,
/// whose frames would outrun the decoding.
void FinishComingArt();
/// The groups of art that have a page on its texture, in the order of art/groups.txt.
std::vector<std::string> LoadedArt();
/// How often a screen has come into use before its art was loaded, and waited for it on the main thread.
int ArtWaits();
/// False for a page of an atlas that is not on its texture, because it has been given back or is still coming;
/// true for every other page.
bool IsShowable(const Page* page);

/// Puts each page that is on a texture on a new one, read again from its file, waiting for it; for a window that has
/// lost its textures.
void ReloadArt();

/// Called by the engine every frame: uploads what has been decoded, and, in the background, swaps the loaded pages for
/// those of the density that suits `pixelsPerUnit`. Allocates nothing when there is nothing to do.
void Update(float pixelsPerUnit);

}  // namespace assets

/// A claim on groups of art, the folders of assets/art such as "lobby". While any claim holds a group, its pages are
/// loaded or on their way, decoded on other threads and put on their textures one a frame. A group that claims have
/// held and none holds now is given back, texture and all, at the next frame. Art that no claim names stays as `Art`
/// loaded it. Main thread only; it must not outlive the run.
class ArtClaim {
public:
    ArtClaim() = default;
    /// Throws when there is no such group.
    explicit ArtClaim(const std::vector<std::string>& groups);
    ~ArtClaim();
    ArtClaim(ArtClaim&& other) noexcept;
    ArtClaim& operator=(ArtClaim&& other) noexcept;

    void Hold(bool holds);
    bool IsHeld() const { return _holds; }
    /// Every page of its groups is on its texture.
    bool IsReady() const;
    /// Holds, and puts every page on its texture now, decoding on this thread what is not on its way. For a screen
    /// that is in sight before its art came, which would rather stall than show it unfinished.
    void FinishNow();

private:
    std::vector<size_t> _atlases;
    bool _holds = false;
};

}  // namespace orvenda
