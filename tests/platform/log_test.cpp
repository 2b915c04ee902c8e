#include "platform/log.hpp"

#include <gmock/gmock.h>

#include <cstdio>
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

}  // namespace
}  // namespace orvenda::log
