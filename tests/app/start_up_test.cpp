/*
 * Checks how the shipped settings, config files and flags are laid over one another, and how bad
 * input is reported. Load puts a test's config text into my.toml, names that file first and lets
 * the test's own flags follow. A failure has to be a std::runtime_error with a message of one line
 * that names the culprit.
 */
#include <gmock/gmock.h>

#include "app/command_line.hpp"
#include "app/folders.hpp"
#include "app/settings_file.hpp"
#include "platform/files.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda {
namespace {

using namespace testing;
using Arguments = std::vector<std::string>;

// Matches something that can be called, not a value: the matcher runs it and looks at what it
// throws, which is why the tests pass lambdas.
auto FailsWithOneLine(const std::string& text) {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

class StartUp : public Test {
protected:
    // Each call writes my.toml anew, so a call without a config does not inherit the text of the
    // call before. Its flag goes to the front because a later --config wins over an earlier one.
    BuildSettings Load(Arguments arguments, std::string_view config = "") {
        _files->Write("my.toml", config);
        arguments.insert(arguments.begin(), {"--config", _folder / "my.toml"});
        const std::string shipped = FindAssetFolder("/proc/self/exe") + "/orvenda.toml";
        return LoadBuildSettings(shipped, ParseCommandLine(arguments, "1"));
    }

    TemporaryFolder _folder;
    std::unique_ptr<platform::Files> _files = platform::OpenFiles(_folder.Path());
};

TEST_F(StartUp, FlagsOverrideTheConfigWhichOverridesTheShippedSettings) {
    const BuildSettings shipped = Load({});
    EXPECT_EQ(shipped.errorLogSecret, "");
    EXPECT_FALSE(shipped.devMode || shipped.sandbox);

    const char* config = "development.dev_mode = true\n[server]\nurl = 'https://cards.example:8443/'";
    const BuildSettings configured = Load({}, config);
    EXPECT_TRUE(configured.devMode);
    // The slash at the end of the configured address is dropped.
    EXPECT_EQ(configured.serverUrl, "https://cards.example:8443");
    EXPECT_EQ(configured.supportEmail, shipped.supportEmail);

    _files->Write("later.toml", "server.url = 'https://later.example'");
    // Both files count: dev_mode survives from my.toml because later.toml does not mention it,
    // while the address that both name comes from the later one.
    const BuildSettings twice = Load({"--config", _folder / "later.toml"}, config);
    EXPECT_TRUE(twice.devMode);
    EXPECT_EQ(twice.serverUrl, "https://later.example");

    // Plain http passes here because [::1] is the loopback address; the next test shows it refused
    // for another host.
    const BuildSettings flagged = Load({"--server", "http://[::1]:9000", "--sandbox"}, config);
    EXPECT_EQ(flagged.serverUrl, "http://[::1]:9000");
    EXPECT_TRUE(flagged.sandbox);
    EXPECT_EQ(ParseCommandLine({"--size", "800x600"}, "1").windowSize, (platform::PixelSize{800, 600}));
    // The second argument is the version that the answer repeats.
    EXPECT_EQ(ParseCommandLine({"--version"}, "2.1").answer, "Orvenda 2.1\n");
}

TEST_F(StartUp, ABadFlagIsNamedInOneLine) {
    // Each case pairs flags with the text its message must hold. A size fails without a value,
    // with one number, with three, and with a number too large for 32 bits.
    const std::pair<Arguments, const char*> cases[]{
        {{"--fast"}, "--fast"},
        {{"--size"}, "--size"},
        {{"--size", "800"}, "--size"},
        {{"--size", "800x600x2"}, "--size"},
        {{"--size", "99999999999x600"}, "--size"},
        {{"--ca-file", "/no/roots.pem"}, "/no/roots.pem"},
        {{"--config", "/no/settings.toml"}, "/no/settings.toml"},
        {{"--server", "http://cards.example"}, "loopback"},
        {{"--server", "https://cards.example/api"}, "https://host"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { Load(bad.first); }, FailsWithOneLine(bad.second));
}

TEST_F(StartUp, ABadSettingIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"\n[server", "my.toml:2: "},
        {"[server]\nadress = 'x'", "my.toml:2: unknown setting server.adress"},
        {"development.dev_mode = 'yes'", "dev_mode must be true or false"},
        {"support.phone = 112", "phone must be a string"},
        {"server.ping_address = 'localhost'", "IPv4"},
        {"server.error_log_secret = 'ABC'", "hexadecimal"},
        {"server.badge_rewards_path = '.evil.example/'", "starts with /api/"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { Load({}, bad.first); }, FailsWithOneLine(bad.second));
}

TEST_F(StartUp, InstalledAssetsAreFoundOnlyWhenComplete) {
    // Kept as a lambda so that the same call can be checked first for what it throws and at last
    // for what it returns.
    const auto find = [&] { return FindAssetFolder(_folder / "bin/orvenda"); };
    // One piece is added at a time: without a manifest the assets are missing as a whole, with one
    // the listed file that is absent gets named, and once that file exists the folder is returned.
    _files->Write("bin/orvenda", "");
    EXPECT_THAT(find, FailsWithOneLine("missing assets"));
    _files->Write("share/orvenda/manifest.txt", "fonts/body.ttf\n");
    EXPECT_THAT(find, FailsWithOneLine("fonts/body.ttf"));
    _files->Write("share/orvenda/fonts/body.ttf", "");
    EXPECT_THAT(find(), EndsWith("/share/orvenda"));
}

}  // namespace
}  // namespace orvenda
