#pragma once

#include <array>
#include <span>
#include <vector>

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
    /// A convex polygon in canvas space. A null page is plain colour.
    void Add(const Page* page, bool additive, std::span<const Corner> corners);

    /// Whether this picture would look like the last one.
    bool IsUnchanged() const;
    int DrawCalls() const { return static_cast<int>(_picture.count); }
    void Draw(platform::Window& window) const;

private:
    static constexpr int kColumns = 128;
    static constexpr int kRows = 72;

    struct Batch {
        const Page* page = nullptr;
        bool additive = false;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };

    /// Batches are kept past `count`, for their memory.
    struct Batches {
        std::vector<Batch> all;
        size_t count = 0;
    };

    struct Cells {
        int left, right, top, bottom;
    };

    Batch& BatchFor(const Page* page, bool additive, const Cells& cells);

    Page _white;
    Transform _toScreen;
    Vec2 _screen;
    Batches _picture;
    Batches _last;
    /// For each cell of a grid over the window, the latest batch that draws in it.
    std::array<std::array<std::uint8_t, kColumns>, kRows> _topBatch{};
};

}  // namespace orvenda
