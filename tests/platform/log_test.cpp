#include "platform/log.hpp"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

#include "support/temporary_folder.hpp"

namespace orvenda::log {
namespace {

std::string Contents(const std::string& path) {
    std::ifstream file{path};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Log, AFileGetsItsLinesInBlocksAndNeverLaterThanTheFrameOrAWarning) {
    const TemporaryFolder folder;
    const auto path = folder / "log";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    EchoTo(file);

    Info("dealt");
    Info("<color=red>played</color>");
    EXPECT_EQ(Contents(path), "");

    Warning("late");
    EXPECT_EQ(Contents(path), "[info] dealt\n[info] played\n[warning] late\n");

    Info("trick");
    Flush();
    EXPECT_THAT(Contents(path), testing::EndsWith("[warning] late\n[info] trick\n"));

    EchoTo(stderr);
    std::fclose(file);
}

TEST(Log, ACrashWritesOutTheLinesHeldBackFirst) {
    const TemporaryFolder folder;
    const std::pair<const char*, void (*)()> crashes[] = {
        {"a fault", [] { std::raise(SIGSEGV); }},
        {"an abort", [] { std::abort(); }},
        {"an exception that nothing catches", [] { std::terminate(); }},
    };
    for (const auto& [crash, cause] : crashes) {
        SCOPED_TRACE(crash);
        const auto path = folder / crash;
        const auto crashAfterALine = [&, cause = cause] {
            EchoTo(std::fopen(path.c_str(), "w"));
            FlushOnCrash();
            Info("what led to it");
            cause();
        };
        EXPECT_EXIT(
            crashAfterALine(), [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }, "");
        EXPECT_EQ(Contents(path), "[info] what led to it\n");
    }
}

}  // namespace
}  // namespace orvenda::log
