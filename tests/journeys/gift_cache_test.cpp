#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "platform/files.hpp"
#include "support/temporary_folder.hpp"
#include "table/social/gift_catalogue.hpp"

namespace orvenda {
namespace {

platform::Bitmap Picture(int side) {
    platform::Bitmap picture{side, side, std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4)};
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<std::uint8_t>(i * i / 7);
    return picture;
}

/// A picture that hardly compresses, and so takes its whole size in a file.
platform::Bitmap Noise(int side) {
    std::mt19937 random{static_cast<std::uint32_t>(side)};
    platform::Bitmap picture{side, side, std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4)};
    for (std::uint8_t& byte : picture.pixels) byte = static_cast<std::uint8_t>(random());
    return picture;
}

/// The files of the cache, and their bytes.
std::pair<std::set<std::string>, std::uintmax_t> Cached(const TemporaryFolder& folder) {
    std::pair<std::set<std::string>, std::uintmax_t> cached;
    for (const auto& entry : std::filesystem::directory_iterator{folder / "Gifts"}) {
        cached.first.insert(entry.path().stem());
        cached.second += entry.file_size();
    }
    return cached;
}

/// Has the system end this process once it has written so many bytes of a file.
void DieAfterWriting(rlim_t bytes) {
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(GiftCache, AKillInMidWriteLeavesTheOldPictureOrNone) {
    const TemporaryFolder folder;
    const auto files = platform::OpenFiles(folder.Path());
    const platform::Bitmap older = Picture(8), newer = Picture(64);
    gift_cache::Store(*files, "rose", older);

    for (const char* name : {"rose", "cake"}) {
        const auto dieStoring = [&] {
            DieAfterWriting(platform::EncodePng(newer).size() / 2);
            gift_cache::Store(*files, name, newer);
        };
        EXPECT_EXIT(dieStoring(), testing::KilledBySignal(SIGKILL), "");
    }
    EXPECT_EQ(gift_cache::Load(*files, "rose").value().pixels, older.pixels);
    EXPECT_FALSE(files->Exists("Gifts/cake.png"));

    gift_cache::Store(*files, "cake", newer);
    EXPECT_EQ(gift_cache::Load(*files, "cake").value().pixels, newer.pixels);
}

TEST(GiftCache, KeepsAFewHundredPicturesAndForgetsThoseUsedLeast) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const auto files = platform::OpenFiles(folder.Path());
    const auto name = [](int number) { return "g" + std::to_string(number); };
    constexpr int kEarlier = 250, kLater = 100;
    for (int i = 0; i < kEarlier; ++i) {
        gift_cache::Store(*files, name(i), Picture(2));
        fs::last_write_time(folder / ("Gifts/" + name(i) + ".png"),
                            fs::file_time_type::clock::now() - std::chrono::hours{kEarlier - i});
    }
    EXPECT_TRUE(gift_cache::Load(*files, name(0)));  // The oldest, in use again.
    for (int i = kEarlier; i < kEarlier + kLater; ++i) gift_cache::Store(*files, name(i), Picture(2));

    const auto [names, bytes] = Cached(folder);
    EXPECT_EQ(names.size(), 300U);
    EXPECT_TRUE(names.contains(name(0)));
    EXPECT_FALSE(names.contains(name(1)) || names.contains(name(50)));
    EXPECT_TRUE(names.contains(name(51)) && names.contains(name(kEarlier + kLater - 1)));
}

TEST(GiftCache, HoldsAtMostFiftyMegabytesAndShrinksAPictureThatIsLargerThanATileNeeds) {
    const TemporaryFolder folder;
    const auto files = platform::OpenFiles(folder.Path());
    gift_cache::Store(*files, "huge", Noise(2048));
    const auto huge = gift_cache::Load(*files, "huge");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->width, 512);
    EXPECT_EQ(huge->height, 512);

    for (int i = 0; i < 55; ++i) gift_cache::Store(*files, "noise" + std::to_string(i), Noise(512));
    const auto [names, bytes] = Cached(folder);
    EXPECT_LE(bytes, 50U << 20U);
    EXPECT_GT(bytes, 45U << 20U);
    EXPECT_TRUE(names.contains("noise54"));
    EXPECT_FALSE(names.contains("huge"));
}

TEST(GiftCache, PicturesNamedLikeDraftsStayWithinItsBounds) {
    const TemporaryFolder folder;
    const auto files = platform::OpenFiles(folder.Path());
    gift_cache::Store(*files, "rose", Picture(2));
    for (int i = 0; i < 55; ++i) gift_cache::Store(*files, ".draft-" + std::to_string(i), Noise(512));
    const auto [names, bytes] = Cached(folder);
    EXPECT_LE(bytes, 50U << 20U);
    EXPECT_TRUE(names.contains("rose"));
}

TEST(GiftCache, DraftsThatACrashLeftAreSweptAtStart) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "Gifts");
    for (const char* file : {".draft-a1B2c3", "Gifts/.draft-x9Y8z7", "Gifts/rose.png"})
        std::ofstream{folder / file} << "x";
    platform::OpenFiles(folder.Path());
    EXPECT_FALSE(std::filesystem::exists(folder / ".draft-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Gifts/.draft-x9Y8z7"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Gifts/rose.png"));
}

TEST(GiftCache, NoNameLeadsOutOfItsFolder) {
    const TemporaryFolder folder;
    const auto files = platform::OpenFiles(folder / "data");
    using namespace std::string_literals;
    for (const std::string& name : {"../up"s, "../../out"s, folder / "absolute", "a/b"s, "..\\up"s, "nul\0"s, ""s}) {
        gift_cache::Store(*files, name, Picture(2));
        EXPECT_FALSE(gift_cache::Load(*files, name)) << name;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Path()}) {
        EXPECT_TRUE(entry.is_directory()) << entry.path();
    }
}

}  // namespace
}  // namespace orvenda
