#include "engine/assets.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/run_state.hpp"
#include "platform/bitmap.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/memory.hpp"

namespace orvenda {
namespace {

constexpr int kMaxPageSide = 8192;
constexpr int kMaxDecoders = 3;

struct Density {
    std::string_view suffix;  ///< Of the page files.
    int shrinkFactor = 1;     ///< From the size that the index gives.

    bool operator==(const Density&) const = default;
};

/// Stretching a page by a few percent does not show.
Density DensityFor(float pixelsPerUnit) {
    if (pixelsPerUnit <= 0.7F) return {"low", 3};
    return pixelsPerUnit <= 1.05F ? Density{"medium", 2} : Density{"high", 1};
}

std::string ReadWhole(const std::string& path) {
    if (std::optional<std::string> bytes = platform::ReadFile(path)) return std::move(*bytes);
    throw std::runtime_error{"missing asset: " + path};
}

platform::Bitmap DecodePage(const std::string& path) {
    if (auto pixels = platform::DecodePicture(ReadWhole(path), kMaxPageSide)) return std::move(*pixels);
    throw std::runtime_error{"damaged asset: " + path};
}

/// One page of an atlas, on its way from the disk to its texture.
class AtlasPage {
public:
    AtlasPage(std::string pathStem, Vec2 size) : _pathStem(std::move(pathStem)), _size(size) {}

    const std::shared_ptr<Page>& GetPage() const { return _page; }
    Vec2 Size() const { return _size; }
    /// A page that failed counts as loaded, so that nobody waits for it.
    bool IsLoaded() const { return _density.has_value(); }
    bool IsDecoding() const { return _pixels.valid(); }
    bool IsDecoded() const {
        return IsDecoding() && _pixels.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }
    bool Needs(Density density) const { return !IsDecoding() && _density != density; }

    void BeginDecoding(Density density) {
        _comingDensity = density;
        _pixels = std::async(std::launch::async, DecodePage, fmt::format("{}-{}.png", _pathStem, density.suffix));
    }

    /// Waits for the decoding, if need be. Throws when it has failed.
    void Upload() {
        _density = _comingDensity;
        _page->Upload(_pixels.get());
    }

    /// The same for a page that nothing shows yet. Making the texture can take as long as the decoding, so it is done
    /// meanwhile.
    void UploadFirst() {
        _density = _comingDensity;
        const int width = static_cast<int>(_size.x) / _density->shrinkFactor;
        const int height = static_cast<int>(_size.y) / _density->shrinkFactor;
        _page->Upload({width, height});
        const platform::Bitmap pixels = _pixels.get();
        if (pixels.width != width || pixels.height != height) throw std::runtime_error{"damaged asset: " + _pathStem};
        _page->Patch(0, 0, pixels);
    }

private:
    std::string _pathStem;
    Vec2 _size;
    std::shared_ptr<Page> _page = std::make_shared<Page>();
    std::optional<Density> _density;
    Density _comingDensity;
    std::future<platform::Bitmap> _pixels;
};

/// All atlases of the run. tools/atlas/main.cpp describes their files.
class ArtLibrary {
public:
    ArtLibrary() {
        if (_loadsPictures) platform::KeepNoLargeBlocks();
    }

    Sprite Find(std::string_view name) {
        ReadIndexes();
        const auto found = _entries.find(name);
        if (found == _entries.end()) throw std::runtime_error{fmt::format("missing asset: the picture {}", name)};
        if (_loadsPictures) LoadNow(_atlases[found->second.atlas]);
        return found->second.sprite;
    }

    void BeginLoadingAll() {
        if (!_loadsPictures) return;
        ReadIndexes();
        _wantsAll = true;
        StartDecoders();
    }

    float Progress() const {
        if (!_wantsAll) return _loadsPictures ? 0 : 1;
        float total = 0, missing = 0;
        for (const Atlas& atlas : _atlases) {
            for (const AtlasPage& page : atlas) {
                const float area = page.Size().x * page.Size().y;
                total += area;
                if (!page.IsLoaded()) missing += area;
            }
        }
        return missing == 0 ? 1 : 1 - missing / total;
    }

    void Update(float pixelsPerUnit) {
        _density = DensityFor(pixelsPerUnit);
        UploadOne();
        StartDecoders();
    }

private:
    using Atlas = std::vector<AtlasPage>;

    struct Entry {
        Sprite sprite;
        size_t atlas;
    };

    void ReadIndexes() {
        if (!_atlases.empty()) return;
        std::istringstream groups{assets::Read("art/groups.txt")};
        for (std::string group; groups >> group;) ReadIndex(group);
    }

    void ReadIndex(const std::string& group) {
        const std::string folder = assets::PathOf("art/" + group);
        std::istringstream index{ReadWhole(folder + "/index.txt")};
        Atlas& atlas = _atlases.emplace_back();
        for (std::string kind; index >> kind;) {
            if (Vec2 size; kind == "page" && index >> size.x >> size.y) {
                atlas.emplace_back(fmt::format("{}/{}", folder, atlas.size()), size);
            } else if (kind != "sprite" || !ReadSprite(index, group)) {
                throw std::runtime_error{fmt::format("damaged asset: {}/index.txt", folder)};
            }
        }
    }

    bool ReadSprite(std::istream& line, const std::string& group) {
        size_t pageNumber = 0;
        Vec2 corner, extent;
        Picture picture;
        Insets& slice = picture.slice;
        std::string name;
        line >> pageNumber >> corner.x >> corner.y >> extent.x >> extent.y >> picture.size.x >> picture.size.y;
        line >> slice.left >> slice.top >> slice.right >> slice.bottom;
        if (!std::getline(line >> std::ws, name) || pageNumber >= _atlases.back().size()) return false;

        const AtlasPage& page = _atlases.back()[pageNumber];
        const Vec2 toUv{1 / page.Size().x, 1 / page.Size().y};
        picture.page = page.GetPage();
        picture.uv = {corner * toUv, (corner + extent) * toUv};
        _entries[group + "/" + name] = {std::make_shared<const Picture>(std::move(picture)), _atlases.size() - 1};
        return true;
    }

    void LoadNow(Atlas& atlas) const {
        for (AtlasPage& page : atlas) {
            if (!page.IsLoaded() && !page.IsDecoding()) page.BeginDecoding(_density);
        }
        for (AtlasPage& page : atlas) {
            if (!page.IsLoaded()) page.UploadFirst();
        }
    }

    /// An upload takes milliseconds, so a frame gets only one.
    void UploadOne() {
        for (Atlas& atlas : _atlases) {
            const auto decoded = std::ranges::find_if(atlas, &AtlasPage::IsDecoded);
            if (decoded == atlas.end()) continue;
            try {
                decoded->Upload();
            } catch (const std::runtime_error& failure) {
                log::Error(failure.what());
            }
            return;
        }
    }

    void StartDecoders() {
        std::ptrdiff_t idle = kMaxDecoders;
        for (const Atlas& atlas : _atlases) idle -= std::ranges::count_if(atlas, &AtlasPage::IsDecoding);
        for (Atlas& atlas : _atlases) {
            for (AtlasPage& page : atlas) {
                if ((_wantsAll || page.IsLoaded()) && page.Needs(_density) && idle-- > 0) page.BeginDecoding(_density);
            }
        }
    }

    bool _loadsPictures = Engine::Current().Options().loadsPictures;
    bool _wantsAll = false;
    Density _density = DensityFor(Camera::PixelsPerUnit());
    std::vector<Atlas> _atlases;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace

Sprite Art(std::string_view name) {
    return PerRun<ArtLibrary>().Find(name);
}

namespace assets {

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", Engine::Current().Options().assetFolder, name);
}

std::string Read(std::string_view name) {
    return ReadWhole(PathOf(name));
}

void BeginLoadingArt() {
    PerRun<ArtLibrary>().BeginLoadingAll();
}

float ArtProgress() {
    return PerRun<ArtLibrary>().Progress();
}

void Update(float pixelsPerUnit) {
    PerRun<ArtLibrary>().Update(pixelsPerUnit);
}

}  // namespace assets
}  // namespace orvenda
