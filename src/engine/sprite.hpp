#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.hpp"

namespace orvenda {

namespace platform {
class Texture;
struct Bitmap;
}  // namespace platform

/// A texture that pictures or glyphs share. It draws nothing until it has pixels.
class Page {
public:
    Page();
    ~Page();

    /// Replaces all pixels, at any size.
    void Upload(const platform::Bitmap& pixels);
    /// The same, and keeps them, packed, from which `ReloadKept` puts them back.
    void UploadKept(platform::Bitmap pixels);
    /// Replaces the pixels under `patch`, whose top left corner goes to (x, y).
    void Patch(int x, int y, const platform::Bitmap& patch);
    /// Gives the texture back; the page draws nothing until its next upload.
    void Release();
    const platform::Texture* GetTexture() const { return _texture.get(); }

    /// Tells what the page shows from what it showed before any upload, patch or release, and from what any other page
    /// of the run shows: no two pages, nor two states of one, ever share a revision, even where a page takes the memory
    /// of one that has gone.
    std::uint64_t Revision() const { return _revision; }
    /// Puts each page that keeps its pixels, and was on a texture, on a new one with them, as the window has lost its
    /// textures. The pages of `MakeSprite` and `MakeSprites` keep theirs.
    static void ReloadKept();

private:
    void Revise();

    std::unique_ptr<platform::Texture> _texture;
    std::uint64_t _revision = 0;
};

/// A rectangle of a page.
struct Picture {
    std::shared_ptr<Page> page;
    Rect uv{{0, 0}, {1, 1}};  ///< `min` is the picture's top left corner, `max` its bottom right.
    Vec2 size;                ///< Its own size in canvas units.
    Insets slice;             ///< The borders that keep their size when it is stretched, in canvas units.
    /// The part of `uv` that hides what lies under it, even where filtering mixes its pixels; empty for none.
    Rect opaque;
};

/// What images show; null is no picture.
using Sprite = std::shared_ptr<const Picture>;

/// A sprite on a page of its own, for a downloaded picture. Main thread only. The page keeps the pixels given, so
/// that a picture that is not needed after is best moved in. Pixels past the picture's size are dropped, and those
/// missing are clear.
Sprite MakeSprite(platform::Bitmap pixels);
/// The same for pictures that are shown together: the small ones share a page, and so their draw calls.
std::vector<Sprite> MakeSprites(std::vector<platform::Bitmap> pictures);

}  // namespace orvenda
