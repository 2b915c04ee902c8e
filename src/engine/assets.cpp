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

/// One page of an atlas, on its way from the disk to its texture, and back. A run that reads no pixels only goes
/// through the motions, a frame late as the real thing would be, with textures of the page's size left blank.
class AtlasPage {
public:
    AtlasPage(std::string pathStem, Vec2 size, bool readsPixels)
        : _pathStem(std::move(pathStem)), _size(size), _readsPixels(readsPixels) {}

    const std::shared_ptr<Page>& GetPage() const { return _page; }
    Vec2 Size() const { return _size; }
    /// A page that failed counts as loaded, so that nobody waits for it.
    bool IsLoaded() const { return _density.has_value(); }
    bool IsDecoding() const { return _pixels.valid() || _pretends; }
    bool IsDecoded() const {
        return _pretends || (_pixels.valid() && _pixels.wait_for(std::chrono::seconds{0}) == std::future_status::ready);
    }
    bool Needs(Density density) const { return !IsDecoding() && _density != density; }

    void BeginDecoding(Density density) {
        _comingDensity = density;
        if (!_readsPixels) {
            _pretends = true;
            return;
        }
        _pixels = std::async(std::launch::async, DecodePage, fmt::format("{}-{}.png", _pathStem, density.suffix));
    }

    /// Waits for the decoding, if need be. Throws when it has failed.
    void Upload() {
        _density = _comingDensity;
        _page->Upload(std::exchange(_pretends, false) ? Blank() : _pixels.get());
    }

    /// The same for a page that nothing shows yet. Making the texture can take as long as the decoding, so it is done
    /// meanwhile.
    void UploadFirst() {
        _density = _comingDensity;
        const platform::Bitmap blank = Blank();
        _page->Upload(blank);
        if (std::exchange(_pretends, false)) return;
        const platform::Bitmap pixels = _pixels.get();
        if (pixels.width != blank.width || pixels.height != blank.height) {
            throw std::runtime_error{"damaged asset: " + _pathStem};
        }
        _page->Patch(0, 0, pixels);
    }

    bool HasTexture() const { return _page->GetTexture() != nullptr; }

    /// Begins reading the page again, for `Reload`, unless pixels are on their way already.
    void BeginReloading() {
        if (!IsDecoding() && _density) BeginDecoding(*_density);
    }

    /// Puts the page on a new texture, with the pixels that are on their way. Waits for them, and throws, leaving the
    /// page without its texture, when they have failed.
    void Reload() {
        if (!IsDecoding()) return;
        try {
            Upload();
        } catch (const std::runtime_error&) {
            _page->Release();
            throw;
        }
    }

    /// Gives back the texture, and the pixels of a decoding that is no longer wanted once it is done.
    void Release() {
        if (IsDecoded()) {
            _pretends = false;
            if (_pixels.valid()) _pixels.get();
        }
        if (!IsLoaded()) return;
        _density.reset();
        _page->Release();
    }

private:
    /// The page's size at its density, without pixels.
    platform::Bitmap Blank() const {
        return {static_cast<int>(_size.x) / _density->shrinkFactor, static_cast<int>(_size.y) / _density->shrinkFactor};
    }

    std::string _pathStem;
    Vec2 _size;
    bool _readsPixels;
    bool _pretends = false;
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
        living = this;
    }
    ~ArtLibrary() { living = nullptr; }
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    /// Claims may outlast the run's state by a little, as the engine destroys its nodes.
    static ArtLibrary* living;

    Sprite Find(std::string_view name) {
        ReadIndexes();
        const auto found = _entries.find(name);
        if (found == _entries.end()) throw std::runtime_error{fmt::format("missing asset: the picture {}", name)};
        Atlas& atlas = _atlases[found->second.atlas];
        atlas.isAsked = true;
        // Claimed art comes when its claim says, and the screen that shows it waits for it.
        if (!atlas.isClaimed || _wantsAll) LoadNow(atlas);
        return found->second.sprite;
    }

    size_t AtlasOf(std::string_view group) {
        ReadIndexes();
        const auto found = std::ranges::find(_atlases, group, &Atlas::group);
        if (found == _atlases.end()) throw std::runtime_error{fmt::format("missing asset: the art {}", group)};
        found->isClaimed = true;
        return static_cast<size_t>(found - _atlases.begin());
    }

    void Claim(size_t atlas, int change) {
        _atlases[atlas].holds += change;
        if (change > 0) StartDecoders();
    }

    bool IsReady(size_t atlas) const { return std::ranges::all_of(_atlases[atlas].pages, &AtlasPage::IsLoaded); }

    void FinishNow(size_t atlas) {
        if (IsReady(atlas)) return;
        ++_waits;
        log::Warning(fmt::format("The art {} is wanted before it has come", _atlases[atlas].group));
        LoadNow(_atlases[atlas]);
    }

    int Waits() const { return _waits; }

    bool IsShowable(const Page* page) const {
        for (const Atlas& atlas : _atlases) {
            for (const AtlasPage& atlasPage : atlas.pages) {
                if (atlasPage.GetPage().get() == page) return atlasPage.IsLoaded();
            }
        }
        return true;
    }

    std::vector<std::string> Loaded() const {
        std::vector<std::string> groups;
        for (const Atlas& atlas : _atlases) {
            if (std::ranges::any_of(atlas.pages, &AtlasPage::IsLoaded)) groups.push_back(atlas.group);
        }
        return groups;
    }

    void BeginLoadingAll() {
        ReadIndexes();
        _wantsAll = true;
        if (!_loadsPictures) {
            for (Atlas& atlas : _atlases) LoadNow(atlas);
        }
        StartDecoders();
    }

    void EndLoadingAll() { _wantsAll = false; }

    float Progress() const {
        if (!_wantsAll) return _loadsPictures ? 0 : 1;
        float total = 0, missing = 0;
        for (const Atlas& atlas : _atlases) {
            for (const AtlasPage& page : atlas.pages) {
                const float area = page.Size().x * page.Size().y;
                total += area;
                if (!page.IsLoaded()) missing += area;
            }
        }
        return missing == 0 ? 1 : 1 - missing / total;
    }

    void Update(float pixelsPerUnit) {
        _density = DensityFor(pixelsPerUnit);
        GiveBackUnwanted();
        UploadDecoded();
        StartDecoders();
    }

    /// As many pages are read at once as there are decoders, so that their pixels do not pile up.
    void ReloadAll() {
        std::vector<AtlasPage*> lost;
        for (Atlas& atlas : _atlases) {
            for (AtlasPage& page : atlas.pages) {
                if (page.HasTexture()) lost.push_back(&page);
            }
        }
        for (size_t next = 0, done = 0; done < lost.size(); ++done) {
            for (; next < lost.size() && next < done + kMaxDecoders; ++next) lost[next]->BeginReloading();
            try {
                lost[done]->Reload();
            } catch (const std::runtime_error& failure) {
                log::Error(failure.what());
            }
        }
    }

    void FinishComing() {
        for (Atlas& atlas : _atlases) {
            for (AtlasPage& page : atlas.pages) {
                if (page.IsDecoding() && IsWanted(atlas)) Upload(page);
            }
        }
    }

private:
    struct Atlas {
        std::string group;
        std::vector<AtlasPage> pages;
        int holds = 0;
        bool isClaimed = false;  ///< A claim names it, so it lives by claims.
        bool isAsked = false;    ///< `Art` has looked up one of its pictures.
    };

    struct Entry {
        Sprite sprite;
        size_t atlas;
    };

    bool IsWanted(const Atlas& atlas) const {
        return _wantsAll || atlas.holds > 0 || (!atlas.isClaimed && atlas.isAsked);
    }

    void ReadIndexes() {
        if (!_atlases.empty()) return;
        std::istringstream groups{assets::Read("art/groups.txt")};
        for (std::string group; groups >> group;) ReadIndex(group);
    }

    void ReadIndex(const std::string& group) {
        const std::string folder = assets::PathOf("art/" + group);
        std::istringstream index{ReadWhole(folder + "/index.txt")};
        Atlas& atlas = _atlases.emplace_back(Atlas{.group = group});
        for (std::string kind; index >> kind;) {
            if (Vec2 size; kind == "page" && index >> size.x >> size.y) {
                atlas.pages.emplace_back(fmt::format("{}/{}", folder, atlas.pages.size()), size, _loadsPictures);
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
        Vec2 opaqueCorner, opaqueExtent;
        line >> slice.left >> slice.top >> slice.right >> slice.bottom;
        line >> opaqueCorner.x >> opaqueCorner.y >> opaqueExtent.x >> opaqueExtent.y;
        if (!std::getline(line >> std::ws, name) || pageNumber >= _atlases.back().pages.size()) return false;

        const AtlasPage& page = _atlases.back().pages[pageNumber];
        const Vec2 toUv{1 / page.Size().x, 1 / page.Size().y};
        picture.page = page.GetPage();
        picture.uv = {corner * toUv, (corner + extent) * toUv};
        if (opaqueExtent.x > 0 && opaqueExtent.y > 0) {
            const Vec2 opaque = corner + opaqueCorner;
            picture.opaque = Rect{opaque * toUv, (opaque + opaqueExtent) * toUv};
        }
        _entries[group + "/" + name] = {std::make_shared<const Picture>(std::move(picture)), _atlases.size() - 1};
        return true;
    }

    void LoadNow(Atlas& atlas) const {
        for (AtlasPage& page : atlas.pages) {
            if (!page.IsLoaded() && !page.IsDecoding()) page.BeginDecoding(_density);
        }
        for (AtlasPage& page : atlas.pages) {
            if (!page.IsLoaded()) page.UploadFirst();
        }
    }

    static void Upload(AtlasPage& page) {
        try {
            page.Upload();
        } catch (const std::runtime_error& failure) {
            log::Error(failure.what());
        }
    }

    /// An upload takes milliseconds, so a frame gets only one. Pretending takes none. The pixels of a page that is no
    /// longer wanted wait for `GiveBackUnwanted`, rather than take a texture to be given back the frame after.
    void UploadDecoded() {
        for (Atlas& atlas : _atlases) {
            if (!IsWanted(atlas)) continue;
            for (AtlasPage& page : atlas.pages) {
                if (!page.IsDecoded()) continue;
                Upload(page);
                if (_loadsPictures) return;
            }
        }
    }

    /// A texture takes milliseconds to go too, so a frame gives back only one. In the frame after the last, what the
    /// allocator has kept of them goes back to the system.
    void GiveBackUnwanted() {
        for (Atlas& atlas : _atlases) {
            if (IsWanted(atlas)) continue;
            for (AtlasPage& page : atlas.pages) {
                if (!page.IsLoaded() && !page.IsDecoded()) continue;
                page.Release();
                _hasGivenBack = true;
                if (_loadsPictures) return;
            }
        }
        if (std::exchange(_hasGivenBack, false) && _loadsPictures) platform::ReleaseFreeMemory();
    }

    void StartDecoders() {
        std::ptrdiff_t idle = kMaxDecoders;
        for (const Atlas& atlas : _atlases) idle -= std::ranges::count_if(atlas.pages, &AtlasPage::IsDecoding);
        for (Atlas& atlas : _atlases) {
            const bool wanted = IsWanted(atlas);
            for (AtlasPage& page : atlas.pages) {
                if ((wanted || page.IsLoaded()) && page.Needs(_density) && (!_loadsPictures || idle-- > 0)) {
                    page.BeginDecoding(_density);
                }
            }
        }
    }

    bool _loadsPictures = Engine::Current().Options().loadsPictures;
    bool _wantsAll = false;
    bool _hasGivenBack = false;
    int _waits = 0;
    Density _density = DensityFor(Camera::PixelsPerUnit());
    std::vector<Atlas> _atlases;
    std::map<std::string, Entry, std::less<>> _entries;
};

ArtLibrary* ArtLibrary::living = nullptr;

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

void KeepArtInUse() {
    PerRun<ArtLibrary>().EndLoadingAll();
}

void Update(float pixelsPerUnit) {
    PerRun<ArtLibrary>().Update(pixelsPerUnit);
}

void ReloadArt() {
    if (ArtLibrary::living) ArtLibrary::living->ReloadAll();
}

void FinishComingArt() {
    PerRun<ArtLibrary>().FinishComing();
}

std::vector<std::string> LoadedArt() {
    return PerRun<ArtLibrary>().Loaded();
}

int ArtWaits() {
    return PerRun<ArtLibrary>().Waits();
}

bool IsShowable(const Page* page) {
    return PerRun<ArtLibrary>().IsShowable(page);
}

}  // namespace assets

ArtClaim::ArtClaim(const std::vector<std::string>& groups) {
    for (const std::string& group : groups) _atlases.push_back(PerRun<ArtLibrary>().AtlasOf(group));
}

ArtClaim::~ArtClaim() {
    Hold(false);
}

ArtClaim::ArtClaim(ArtClaim&& other) noexcept
    : _atlases(std::move(other._atlases)), _holds(std::exchange(other._holds, false)) {}

ArtClaim& ArtClaim::operator=(ArtClaim&& other) noexcept {
    if (this == &other) return *this;
    Hold(false);
    _atlases = std::move(other._atlases);
    _holds = std::exchange(other._holds, false);
    return *this;
}

void ArtClaim::Hold(bool holds) {
    if (holds == _holds) return;
    _holds = holds;
    if (!ArtLibrary::living) return;
    for (const size_t atlas : _atlases) ArtLibrary::living->Claim(atlas, holds ? 1 : -1);
}

void ArtClaim::FinishNow() {
    Hold(true);
    for (const size_t atlas : _atlases) PerRun<ArtLibrary>().FinishNow(atlas);
}

bool ArtClaim::IsReady() const {
    return std::ranges::all_of(_atlases, [](size_t atlas) { return PerRun<ArtLibrary>().IsReady(atlas); });
}
}  // namespace orvenda
