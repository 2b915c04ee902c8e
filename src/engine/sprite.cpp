#include "engine/sprite.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/engine.hpp"
#include "platform/bitmap.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace orvenda {
namespace {

constexpr int kSharedPageSide = 4096;
constexpr int kLargestSharedSide = 512;
constexpr int kFrame = 1;  // Clear pixels all round, so that no picture bleeds into the next.
constexpr size_t kPixelBytes = 4;

/// Never goes back, not even between runs, so that a revision is never handed out twice.
std::atomic<std::uint64_t> lastRevision{0};

/// Pixels put on a page at (x, y), or within a clear frame there.
struct Piece {
    int x = 0, y = 0;
    bool isFramed = false;
    platform::Bitmap pixels;
};

/// What a page that keeps its pixels is drawn from, packed as PNG, so that it can be put on a texture again when the
/// window has lost its textures.
struct Kept {
    int width = 0, height = 0;
    std::vector<Piece> places;  ///< Of each piece, without its pixels.
    std::future<std::vector<std::string>> packing;
    std::vector<std::string> packed;
};

/// The pages that keep their pixels. A page leaves it as it goes, so that it holds nothing of a run that has ended; it
/// is never destroyed, as pages might outlive it otherwise.
std::unordered_map<Page*, Kept>& KeptPages() {
    static auto* const pages = new std::unordered_map<Page*, Kept>;
    return *pages;
}

/// Packs the kept pictures one after another on a thread of its own, which lives as long as the process, so that no
/// thread is made, nor is still ending, for each picture.
class Packer {
public:
    static Packer& Instance() {
        static auto* const packer = new Packer;  // Never destroyed, as pages might outlive it otherwise.
        return *packer;
    }

    void Post(std::function<void()> job) {
        {
            const std::scoped_lock lock{_mutex};
            _jobs.push_back(std::move(job));
        }
        _ready.notify_one();
    }

private:
    Packer() {
        std::thread{[this] { Run(); }}.detach();
    }

    [[noreturn]] void Run() {
        for (;;) {
            std::unique_lock lock{_mutex};
            _ready.wait(lock, [this] { return !_jobs.empty(); });
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _jobs;
};

/// The pixels cut or filled out with clear ones to the picture's size, as the window and the packer read them.
void FillOut(platform::Bitmap& picture) {
    picture.width = std::max(picture.width, 0);
    picture.height = std::max(picture.height, 0);
    picture.pixels.resize(kPixelBytes * picture.width * static_cast<size_t>(picture.height));
}

/// Packing a large picture takes milliseconds, so it is done on another thread. The pieces are filled out.
void Keep(Page& page, int width, int height, std::vector<Piece> pieces) {
    std::erase_if(pieces, [](const Piece& piece) { return piece.pixels.pixels.empty(); });
    Kept& kept = KeptPages()[&page];
    kept = {.width = width, .height = height};
    for (const Piece& piece : pieces) kept.places.push_back({piece.x, piece.y, piece.isFramed, {}});
    auto packing =
        std::make_shared<std::packaged_task<std::vector<std::string>()>>([pieces = std::move(pieces)]() mutable {
            std::vector<std::string> packed;
            for (Piece& piece : pieces) packed.push_back(platform::EncodePng(std::exchange(piece.pixels, {})));
            return packed;
        });
    kept.packing = packing->get_future();
    Packer::Instance().Post([packing] { (*packing)(); });
}

platform::Bitmap Framed(const platform::Bitmap& picture) {
    platform::Bitmap framed{picture.width + 2 * kFrame, picture.height + 2 * kFrame};
    framed.pixels.resize(kPixelBytes * framed.width * framed.height);
    const size_t rowBytes = kPixelBytes * picture.width;
    for (int row = 0; row < picture.height; ++row) {
        std::copy_n(picture.pixels.data() + rowBytes * row, rowBytes,
                    framed.pixels.data() + kPixelBytes * ((kFrame + row) * framed.width + kFrame));
    }
    return framed;
}

bool IsOpaque(const platform::Bitmap& picture) {
    for (size_t alpha = kPixelBytes - 1; alpha < picture.pixels.size(); alpha += kPixelBytes) {
        if (picture.pixels[alpha] != 255) return false;
    }
    return !picture.pixels.empty();
}

/// Rows of pictures on one page.
struct Sheet {
    struct Place {
        size_t picture;
        int x, y;  ///< Of its frame.
    };
    int width = 0, height = 0;
    std::vector<Place> places;
};

/// Leaves out the pictures that are too large, or for which there is no room.
Sheet LayOut(std::span<const platform::Bitmap> pictures) {
    Sheet sheet;
    int x = 0, y = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (std::max(pictures[i].width, pictures[i].height) > kLargestSharedSide) continue;
        const int width = pictures[i].width + 2 * kFrame, height = pictures[i].height + 2 * kFrame;
        if (x + width > kSharedPageSide) {
            x = 0;
            y = sheet.height;
        }
        if (y + height > kSharedPageSide) continue;
        sheet.places.push_back({i, x, y});
        x += width;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + height);
    }
    return sheet;
}

}  // namespace

Page::Page() {
    Revise();
}

Page::~Page() {
    KeptPages().erase(this);
}

void Page::Upload(const platform::Bitmap& pixels) {
    _texture = Platform().window->CreateTexture(pixels);
    Revise();
}

void Page::UploadKept(platform::Bitmap pixels) {
    FillOut(pixels);
    Upload(pixels);
    const int width = pixels.width, height = pixels.height;
    std::vector<Piece> pieces;
    pieces.push_back({.pixels = std::move(pixels)});
    Keep(*this, width, height, std::move(pieces));
}

void Page::Patch(int x, int y, const platform::Bitmap& patch) {
    if (_texture) _texture->Update(x, y, patch);
    Revise();
}

void Page::Release() {
    if (!_texture) return;
    _texture.reset();
    Revise();
}

void Page::Revise() {
    _revision = lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Page::ReloadKept() {
    for (auto& [page, kept] : KeptPages()) {
        if (!page->GetTexture()) continue;
        if (kept.packing.valid()) kept.packed = kept.packing.get();
        page->Upload({kept.width, kept.height});
        for (size_t i = 0; i < kept.packed.size() && i < kept.places.size(); ++i) {
            const Piece& place = kept.places[i];
            const auto pixels = platform::DecodePicture(kept.packed[i], std::max(kept.width, kept.height));
            if (pixels) page->Patch(place.x, place.y, place.isFramed ? Framed(*pixels) : *pixels);
        }
    }
}

Sprite MakeSprite(platform::Bitmap pixels) {
    FillOut(pixels);
    const Rect whole{{0, 0}, {1, 1}};
    const Vec2 size{pixels.width, pixels.height};
    const Rect opaque = IsOpaque(pixels) ? whole : Rect{};
    const auto page = std::make_shared<Page>();
    page->UploadKept(std::move(pixels));
    return std::make_shared<const Picture>(Picture{.page = page, .uv = whole, .size = size, .opaque = opaque});
}

std::vector<Sprite> MakeSprites(std::vector<platform::Bitmap> pictures) {
    for (platform::Bitmap& picture : pictures) FillOut(picture);
    const Sheet sheet = LayOut(pictures);
    const auto page = std::make_shared<Page>();
    if (!sheet.places.empty()) page->Upload({sheet.width, sheet.height});

    std::vector<Sprite> sprites(pictures.size());
    std::vector<Piece> pieces;
    for (const auto& [index, x, y] : sheet.places) {
        platform::Bitmap& picture = pictures[index];
        page->Patch(x, y, Framed(picture));
        const Vec2 corner{x + kFrame, y + kFrame}, size{picture.width, picture.height};
        const Vec2 pixel{1.0 / sheet.width, 1.0 / sheet.height};
        const Rect uv{corner * pixel, (corner + size) * pixel};
        // Filtering mixes in the clear frame at the edge pixels.
        const Rect opaque{(corner + Vec2{1, 1}) * pixel, (corner + size - Vec2{1, 1}) * pixel};
        const bool isOpaque = picture.width > 2 && picture.height > 2 && IsOpaque(picture);
        sprites[index] = std::make_shared<const Picture>(
            Picture{.page = page, .uv = uv, .size = size, .opaque = isOpaque ? opaque : Rect{}});
        pieces.push_back({x, y, true, std::move(picture)});
    }
    if (!pieces.empty()) Keep(*page, sheet.width, sheet.height, std::move(pieces));
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!sprites[i]) sprites[i] = MakeSprite(std::move(pictures[i]));
    }
    return sprites;
}

}  // namespace orvenda
