#include "engine/batcher.hpp"

#include <algorithm>
#include <cstring>

#include "engine/camera.hpp"

namespace orvenda {
namespace {

/// A cell that holds this stands for the very last batch.
constexpr size_t kLastBatch = 255;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

int CellAt(float share, int count) {
    return std::min(static_cast<int>(Clamp01(share) * static_cast<float>(count)), count - 1);
}

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

}  // namespace

Batcher::Batcher() {
    _white.Upload({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
}

void Batcher::Begin() {
    std::swap(_picture, _last);
    _picture.count = 0;
    _topBatch = {};
    _toScreen = Camera::CanvasToScreen();
    _screen = Camera::ScreenSize();
}

void Batcher::Add(const Page* page, bool additive, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    Rect box{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        box.min = {std::min(box.min.x, corner.position.x), std::min(box.min.y, corner.position.y)};
        box.max = {std::max(box.max.x, corner.position.x), std::max(box.max.y, corner.position.y)};
    }
    const Rect pixels{_toScreen({box.min.x, box.max.y}), _toScreen({box.max.x, box.min.y})};
    if (!pixels.Overlaps({{}, _screen})) return;

    const Cells cells{CellAt(pixels.min.x / _screen.x, kColumns), CellAt(pixels.max.x / _screen.x, kColumns),
                      CellAt(pixels.min.y / _screen.y, kRows), CellAt(pixels.max.y / _screen.y, kRows)};
    Batch& batch = BatchFor(page ? page : &_white, additive, cells);
    const int first = static_cast<int>(batch.vertices.size());
    for (const auto& [position, uv, color] : corners) {
        const Vec2 at = _toScreen(position);
        batch.vertices.push_back(
            {at.x, at.y, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), uv.x, uv.y});
    }
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
    }
}

bool Batcher::IsUnchanged() const {
    const auto isSame = [](const Batch& a, const Batch& b) {
        return a.page == b.page && a.additive == b.additive && HaveSameBytes(a.vertices, b.vertices) &&
               HaveSameBytes(a.indices, b.indices);
    };
    return std::ranges::equal(std::span{_picture.all}.first(_picture.count), std::span{_last.all}.first(_last.count),
                              isSame);
}

void Batcher::Draw(platform::Window& window) const {
    window.Clear();
    for (const Batch& batch : std::span{_picture.all}.first(_picture.count)) {
        const auto blend = batch.additive ? platform::Blend::Additive : platform::Blend::Normal;
        if (const auto* texture = batch.page->GetTexture()) window.Draw(*texture, blend, batch.vertices, batch.indices);
    }
}

Batcher::Batch& Batcher::BatchFor(const Page* page, bool additive, const Cells& cells) {
    std::uint8_t covered = 0;
    for (int row = cells.top; row <= cells.bottom && covered + size_t{1} < _picture.count; ++row) {
        const auto& line = _topBatch[row];
        for (int column = cells.left; column <= cells.right; ++column) covered = std::max(covered, line[column]);
    }

    size_t index = covered == kLastBatch ? _picture.count - 1 : covered;
    while (index < _picture.count && (_picture.all[index].page != page || _picture.all[index].additive != additive)) {
        ++index;
    }
    if (index == _picture.count) {
        if (_picture.all.size() == _picture.count++) _picture.all.emplace_back();
        Batch& batch = _picture.all[index];
        batch.page = page;
        batch.additive = additive;
        batch.vertices.clear();
        batch.indices.clear();
    }

    const auto mark = static_cast<std::uint8_t>(std::min(index, kLastBatch));
    for (int row = cells.top; row <= cells.bottom; ++row) {
        std::fill(_topBatch[row].begin() + cells.left, _topBatch[row].begin() + cells.right + 1, mark);
    }
    return _picture.all[index];
}

}  // namespace orvenda
