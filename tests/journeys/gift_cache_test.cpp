#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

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
