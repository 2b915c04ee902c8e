/*
 * Checks when log lines reach a file: held back at first, then written out by a warning, a flush
 * or a crash. The tests read the file through a second handle, so they see only what has really
 * been written. The crashes happen in child processes, whose files the parent reads afterwards.
 */
#include "platform/log.hpp"

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The warning takes the held lines along ahead of itself, so the order is kept. Colour tags
    // are dropped on the way.
    EXPECT_EQ(Contents(path), "[info] dealt\n[info] played\n[warning] late\n");

    Info("trick");
    Flush();
    EXPECT_THAT(Contents(path), testing::EndsWith("[warning] late\n[info] trick\n"));

    // The echo has to move elsewhere before the file is closed, or later lines would go to a
    // closed stream.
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
        // The statement runs in a child process, so the crash and the changed echo do not touch
        // the other tests. Death by a signal and a failing exit code both count.
        EXPECT_EXIT(
            crashAfterALine(), [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }, "");
        EXPECT_EQ(Contents(path), "[info] what led to it\n");
    }
}

TEST(Log, AFaultReachesWhatHandledItBeforeAsItCame) {
    const TemporaryFolder folder;
    const auto path = folder / "log";
    // Static, because a signal handler must be a plain function, and a lambda that captures cannot
    // become one.
    static void* page = nullptr;
    const auto faultAfterALine = [&] {
        // Such as a sanitizer's: it reads where the fault happened.
        struct sigaction earlier {};
        // Code 3 says that the fault's address came through unchanged, and 4 that it was lost on
        // the way.
        earlier.sa_sigaction = [](int, siginfo_t* info, void*) { _exit(info->si_addr == page ? 3 : 4); };
        earlier.sa_flags = SA_SIGINFO;
        sigemptyset(&earlier.sa_mask);
        sigaction(SIGSEGV, &earlier, nullptr);
        EchoTo(std::fopen(path.c_str(), "w"));
        // This comes after the earlier handler is installed, so that there is one to pass the
        // fault on to.
        FlushOnCrash();
        Info("what led to it");
        // No access is allowed to this page, so writing its first byte faults at exactly the
        // address the handler compares.
        page = mmap(nullptr, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS,
                    -1, 0);
        *static_cast<volatile char*>(page) = 1;
    };
    EXPECT_EXIT(faultAfterALine(), testing::ExitedWithCode(3), "");
    EXPECT_EQ(Contents(path), "[info] what led to it\n");
}

}  // namespace
}  // namespace orvenda::log
