#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/damage.hpp"
#include "engine/painter.hpp"
#include "engine/sprite.hpp"
#include "platform/window.hpp"

namespace orvenda {

/// Gathers a picture's polygons into few draw calls. A polygon joins the earliest call with its page and blending that
/// is not under anything it covers, so the rows of a list share their calls however their layers alternate.
class Batcher {
public:
    Batcher();

    /// Begins a picture, and keeps the last one to compare with.
    void Begin();
    /// A convex polygon in canvas space. A null page is plain colour. `opaque`, in canvas space, is a part that the
    /// polygon would cover wholly at full alpha; it counts only when the polygon is drawn so.
    void Add(const Page* page, bool additive, std::span<const Corner> corners, const Rect& opaque = {});
    /// Ends the picture: takes what drawing and comparing need of each page, which is not read again, so that a page
    /// may go while the picture is kept.
    void End();

    /// Whether this picture would look like the last one.
    bool IsUnchanged() const;
    /// Whether the last picture had the same size, so that the two can be compared.
    bool HasSameSize() const { return _picture.screen == _last.screen; }
    /// The polygons of this picture and of the last, from back to front, to find where they differ.
    std::span<const Damage::Shape> Shapes() { return KeyShapes(_picture); }
    std::span<const Damage::Shape> LastShapes() { return KeyShapes(_last); }
    int DrawCalls() const { return static_cast<int>(_picture.count); }

    /// Draws the whole picture.
    void Draw(platform::Window& window) const;
    /// Draws the picture again inside `area` only, over what the window keeps of the last.
    void DrawWithin(platform::Window& window, const platform::PixelRect& area);

private:
    static constexpr int kColumns = 128;
    static constexpr int kRows = 72;

    /// A polygon's triangles within its batch.
    struct Piece {
        std::uint32_t firstIndex, indexCount;
        platform::PixelRect bounds;
    };

    struct Batch {
        const Page* page = nullptr;  ///< Only until the picture ends.
        /// Of the page as the picture ended. The texture is only drawn from the picture of this frame.
        std::uint64_t revision = 0;
        const platform::Texture* texture = nullptr;
        bool hasTexture = false;
        bool additive = false;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
        std::vector<Piece> pieces;
    };

    /// Where a polygon's corners lie.
    struct Corners {
        std::uint32_t batch, piece, first, count;
        Rect opaque;  ///< In canvas space, as the polygon came.
    };

    /// A polygon that hides what is under a part of it.
    struct Hider {
        std::uint32_t batch, piece;
        platform::PixelRect opaque;
    };

    /// Batches are kept past `count`, for their memory.
    struct Batches {
        std::vector<Batch> all;
        size_t count = 0;
        /// Their keys are worked out only when the picture has to be compared, which a still one never is.
        std::vector<Damage::Shape> shapes;
        std::vector<Corners> corners;
        /// In the order in which they came, which is the order in which they are drawn where they overlap. Like the
        /// keys, found only when the picture has to be compared.
        std::vector<Hider> hiders;
        bool isKeyed = false;
        Vec2 screen;
    };

    struct Cells {
        int left, right, top, bottom;
    };

    Batch& BatchFor(const Page* page, bool additive, const Cells& cells);
    std::span<const Damage::Shape> KeyShapes(Batches& batches) const;

    Page _white;
    Transform _toScreen;
    Vec2 _screen;
    Batches _picture;
    Batches _last;
    /// For each cell of a grid over the window, the latest batch that draws in it.
    std::array<std::array<std::uint8_t, kColumns>, kRows> _topBatch{};
    std::vector<int> _indicesWithin;
};

}  // namespace orvenda
