/*
 * Checks what the platform keeps between runs: files in the data folder, preferences, the device's
 * id and secrets. Opening the same storage again stands in for the next run. The tests dwell on
 * failures, such as damaged or unreadable files, a writer killed midway and a service that never
 * answers, and on what must still be there afterwards.
 */
#include "fakes/storage.hpp"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "fakes/window.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

TEST(DataFolder, ReplacesWholeFilesAndLeavesNoDrafts) {
    const TemporaryFolder folder;
    const auto files = OpenFiles(folder / "new/data");
    EXPECT_FALSE(files->Exists("Gifts/rose.png"));
    EXPECT_TRUE(files->Write("Gifts/rose.png", "a long first version"));
    // Shorter than the first version, so any rest of that would show. The null byte shows that the
    // length counts, not a terminator.
    EXPECT_TRUE(files->Write("Gifts/rose.png", "a\0b"sv));
    EXPECT_EQ(files->Read("Gifts/rose.png"), "a\0b"s);

    EXPECT_FALSE(files->Write("Gifts", "a folder is in the way"));
    EXPECT_EQ(files->Read("Gifts"), std::nullopt);
    // The two entries are the folder `Gifts` and the picture in it. A draft left behind by either
    // the good or the failed write would be a third.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator{folder / "new/data"}, {}), 2);
    EXPECT_THROW(OpenFiles(folder / "new/data/Gifts/rose.png"), std::runtime_error);
}

TEST(DataFolder, NoPathLeadsOutOfIt) {
    const TemporaryFolder folder;
    // The file really exists, so a refusal below cannot come from its absence.
    OpenFiles(folder.Path())->Write("outside", "private");
    const auto files = OpenFiles(folder / "data");
    // Climbing out directly, climbing out after going in, an absolute path, no path at all, and
    // one with a null byte, which a C function would cut to "a".
    for (const std::string& path : {"../outside"s, "a/../../outside"s, folder / "outside", ""s, "a\0b"s}) {
        EXPECT_FALSE(files->Exists(path) || files->Read(path) || files->Write(path, "overwritten")) << path;
    }
    EXPECT_EQ(ReadFile(folder / "outside"), "private");
}

TEST(StoredPreferences, EveryChangeIsThereInTheNextRun) {
    fakes::Files files;
    const auto preferences = OpenPreferences(files);
    preferences->SetInt("authType", -6);
    // This byte is not valid UTF-8, and it must not cost the other preferences their place in the
    // file.
    preferences->SetString("broken", "\xFF");
    files.isFull = true;
    preferences->SetString("language", "Български");
    files.isFull = false;
    // Sets the same value once more after the files were marked full. A store that skipped it as
    // unchanged could leave it out of the next run.
    preferences->SetString("language", "Български");

    const auto next = OpenPreferences(files);
    EXPECT_EQ(next->GetInt("authType"), -6);
    EXPECT_EQ(next->GetString("language"), "Български");
    // A value of the other kind reads like a missing one: 0 for a number, an empty string for a
    // text.
    EXPECT_EQ(next->GetInt("language"), 0);
    EXPECT_EQ(next->GetString("authType"), "");
    EXPECT_EQ(next->GetInt("missing"), 0);
    EXPECT_FALSE(next->HasKey("missing"));
}

TEST(StoredPreferences, ADamagedFileIsSetAsideAndLoggedOnce) {
    // An empty file, an object cut short, a list, and values that are neither text nor an int: an
    // object, a fraction, and a number one above the largest int.
    for (const char* damaged : {"", R"({"a": 1)", "[1]", R"({"a": {}})", R"({"a": 1.5})", R"({"a": 2147483648})"}) {
        fakes::Files files;
        files.Write("preferences.json", damaged);
        int records = 0;
        const log::Tap tap{[&](const log::Record&) { ++records; }};
        EXPECT_FALSE(OpenPreferences(files)->HasKey("a")) << damaged;
        // The second opening must add no record, which keeps the count below at 1.
        OpenPreferences(files);
        EXPECT_EQ(files.Read("preferences.json.damaged"), damaged);
        EXPECT_EQ(records, 1) << damaged;
    }
}

TEST(StoredPreferences, AProcessKilledWhileStoringLeavesTheOldOrTheNew) {
    const TemporaryFolder folder;
    const auto files = OpenFiles(folder.Path());
    // The lengths and letters differ, so a cut or mixed text equals neither.
    const std::string older(200, 'o'), newer(300, 'n');
    OpenPreferences(*files)->SetString("text", older);

    // A hundred writers live from 0 to 9.9 ms, so the kills fall at many different points of a
    // write.
    for (auto life = 0us; life < 10ms; life += 100us) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const auto preferences = OpenPreferences(*files);
            // The child stays in this loop until it is killed, so it never goes on to run the rest
            // of the tests.
            for (bool flip = false;; flip = !flip) preferences->SetString("text", flip ? older : newer);
        }
        std::this_thread::sleep_for(life);
        // This signal cannot be caught, so the child gets no chance to tidy up. Waiting for it
        // makes sure that it is gone before the file is read.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::string found = OpenPreferences(*files)->GetString("text");
        ASSERT_TRUE(found == older || found == newer) << found.size() << " bytes";
    }
}

TEST(UniqueId, IsMadeOncePerDataFolderAndIsPrivate) {
    const TemporaryFolder folder;
    fakes::Window window;
    // Opens the device afresh at each call, so an equal id can only come from the folder.
    const auto idIn = [&](const char* name) { return OpenDevice(*OpenFiles(folder / name), window)->UniqueId(); };
    const std::string id = idIn("one");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(idIn("one"), id);
    EXPECT_NE(idIn("two"), id);
    EXPECT_EQ(fs::status(folder / "one/device_id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(UniqueId, OneThatIsNoDevicesIdIsRefusedAndKept) {
    const TemporaryFolder folder;
    fakes::Window window;
    std::ofstream{folder / "elsewhere"} << "short and printable\n";
    // 129 characters is one more than the longest id accepted at the end of this test. Empty bytes
    // mark the case that makes a link, whose target would pass for text.
    const std::pair<const char*, std::string> cases[] = {
        {"a megabyte", std::string(1 << 20, 'a')},
        {"129 characters", std::string(129, 'a') + '\n'},
        {"binary", "0123\x01\xff\n"s},
        {"a link", ""},
    };
    for (const auto& [why, bytes] : cases) {
        SCOPED_TRACE(why);
        const fs::path data = folder / why;
        fs::create_directories(data);
        if (bytes.empty()) {
            fs::create_symlink(folder / "elsewhere", data / "device_id");
        } else {
            std::ofstream{data / "device_id"} << bytes;
        }
        EXPECT_THAT([&] { OpenDevice(*OpenFiles(data), window); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("device_id")));
        // Reads through the link in the last case, so it also shows that the link's target was
        // left alone.
        EXPECT_EQ(ReadFile(data / "device_id"), bytes.empty() ? "short and printable\n" : bytes);
    }
    // 128 characters are still accepted, and the line break after them is not part of the id.
    const std::string longest(128, '~');
    fs::create_directories(folder / "longest");
    std::ofstream{folder / "longest/device_id"} << longest << '\n';
    EXPECT_EQ(OpenDevice(*OpenFiles(folder / "longest"), window)->UniqueId(), longest);
}

// The file exists but gives no content. Writing a new id here would destroy one that may be
// readable next time.
TEST(UniqueId, OneThatCannotBeReadIsNotReplaced) {
    struct Unreadable : Files {
        bool Exists(std::string_view) const override { return true; }
        bool IsLink(std::string_view) const override { return false; }
        std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
        bool Write(std::string_view, std::string_view) override { return wasWritten = true; }
        std::vector<FileEntry> List(std::string_view) const override { return {}; }
        void Touch(std::string_view) override {}
        bool Remove(std::string_view) override { return false; }
        bool wasWritten = false;
    } files;
    fakes::Window window;
    EXPECT_THROW(OpenDevice(files, window), std::runtime_error);
    EXPECT_FALSE(files.wasWritten);
}

TEST(ProtectedStorage, ABusThatNeverAnswersLeavesValuesInMemory) {
    const TemporaryFolder folder;
    // The other bytes become zero here. The copy below leaves the last one alone, so the path
    // stays terminated.
    sockaddr_un address{.sun_family = AF_UNIX};
    (folder / "bus").copy(address.sun_path, sizeof address.sun_path - 1);
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections to a listening socket by itself, so a client gets through
    // and then waits for an answer that nobody here sends.
    ASSERT_EQ(listen(bus, 1), 0);
    // Names the session bus for D-Bus clients, so it is set before the secrets are opened.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder / "bus").c_str(), 1);

    const auto start = std::chrono::steady_clock::now();
    {
        // Lives in a block of its own, so the time measured below includes closing it.
        const auto secrets = OpenSecrets("test");
        EXPECT_EQ(secrets->Get("token"), std::nullopt);
        secrets->Set("token", "value");
        EXPECT_EQ(secrets->Get("token"), "value");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    close(bus);
}

}  // namespace
}  // namespace orvenda::platform
