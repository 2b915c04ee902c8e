/*
 * Builds the `BuildSettings` from TOML files and flags. Each file is parsed and walked table by
 * table, and every value is looked up by its dotted key in `kSettings`, checked and written
 * through a pointer to member. Files are applied in order over the same object, so a later one
 * changes just the keys it names. The flags come last, and the first problem ends the load with an
 * exception.
 */
#include "app/settings_file.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <variant>

#include "app/command_line.hpp"
#include "platform/files.hpp"
#include "platform/url.hpp"

namespace orvenda {
namespace {

/// What a text must look like.
struct Form {
    // The default accepts every string, for settings in the table below that name no form.
    bool (*holds)(const std::string& text) = [](const std::string&) { return true; };
    std::string_view description = "a string";
};

// Accepts an origin alone: a parsed target other than "/" means that the text has a path or query,
// and plain http passes for loopback only.
bool IsServerOrigin(const std::string& text) {
    const auto url = platform::Url::Parse(text);
    return url && !url->IsWebSocket() && (url->IsSecure() || url->IsLoopback()) && url->target == "/";
}

bool IsIpAddress(const std::string& text) {
    in_addr address{};
    return text.empty() || inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool IsSecret(const std::string& text) {
    return text.empty() || (text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos);
}

// Only a whole URL can be parsed, so the path is tried behind a made-up host, which is then
// dropped.
bool IsApiPath(const std::string& text) {
    return text.empty() || (text.starts_with("/api/") && platform::Url::Parse("https://host" + text));
}

constexpr Form kOrigin{IsServerOrigin, "an address like https://host[:port] (http on loopback only)"};
constexpr Form kIpAddress{IsIpAddress, "an IPv4 address, or empty"};
constexpr Form kSecret{IsSecret, "32 lowercase hexadecimal characters, or empty"};
constexpr Form kApiPath{IsApiPath, "a path that starts with /api/, or empty"};

// Ties a dotted key to its field. The type held by `field` decides which type the file must give,
// and `form` is consulted for strings alone.
struct Setting {
    std::string_view key;
    std::variant<std::string BuildSettings::*, bool BuildSettings::*> field;
    Form form;
};

// The complete list of what a file may set. A key that is not here is refused, so a new setting
// needs a row as well as a field.
const Setting kSettings[]{
    {"server.url", &BuildSettings::serverUrl, kOrigin},
    {"server.ping_address", &BuildSettings::pingAddress, kIpAddress},
    {"server.error_log_secret", &BuildSettings::errorLogSecret, kSecret},
    {"server.badge_rewards_path", &BuildSettings::badgeRewardsPath, kApiPath},
    {"support.email", &BuildSettings::supportEmail},
    {"support.phone", &BuildSettings::supportPhone},
    {"pages.support_chat", &BuildSettings::supportChatUrl},
    {"pages.shop", &BuildSettings::shopUrl},
    {"pages.store", &BuildSettings::storePageUrl},
    {"push.application_id", &BuildSettings::pushAppId},
    {"videos.admob_unit_id", &BuildSettings::admobRewardedUnitId},
    {"videos.second_network_name", &BuildSettings::secondAdsName},
    {"videos.second_network_game_id", &BuildSettings::secondAdsGameId},
    {"development.dev_mode", &BuildSettings::devMode},
    {"development.device_id", &BuildSettings::developmentDeviceId},
};

/// Complaints never quote a value, which may be a secret.
[[noreturn]] void Complain(const toml::source_region& where, std::string_view complaint) {
    throw std::runtime_error{fmt::format("{}:{}: {}", where.path ? *where.path : "", where.begin.line, complaint)};
}

// Checks the type and form before writing, so a refused value never reaches `settings`.
void Apply(const std::string& key, const toml::node& value, BuildSettings& settings) {
    const Setting* setting = std::ranges::find(kSettings, key, &Setting::key);
    if (setting == std::end(kSettings)) Complain(value.source(), "unknown setting " + key);

    if (std::holds_alternative<bool BuildSettings::*>(setting->field)) {
        if (!value.is_boolean()) Complain(value.source(), key + " must be true or false");
        settings.*std::get<bool BuildSettings::*>(setting->field) = value.as_boolean()->get();
    } else if (value.is_string() && setting->form.holds(value.as_string()->get())) {
        settings.*std::get<std::string BuildSettings::*>(setting->field) = value.as_string()->get();
    } else {
        // Reached by a value of another type, such as a number or an array, as well as by a string
        // of the wrong form.
        Complain(value.source(), fmt::format("{} must be {}", key, setting->form.description));
    }
}

// Joins nested names with dots: `url` inside the table `server` arrives at `Apply` as
// "server.url". Arrays are not tables, so they go to `Apply` too and are refused there.
void ApplyTable(const std::string& prefix, const toml::table& table, BuildSettings& settings) {
    for (const auto& [name, value] : table) {
        const std::string key = prefix + std::string{name.str()};
        if (const toml::table* section = value.as_table()) {
            ApplyTable(key + '.', *section, settings);
        } else {
            Apply(key, value, settings);
        }
    }
}

void ApplyFile(const std::string& path, BuildSettings& settings) {
    const std::optional<std::string> text = platform::ReadFile(path);
    if (!text) throw std::runtime_error{"cannot read the settings file " + path};
    try {
        // The path is handed to the parser so that the source regions carry it, and `Complain` can
        // name the file as well as the line.
        ApplyTable("", toml::parse(*text, std::string_view{path}), settings);
    } catch (const toml::parse_error& mistake) {
        Complain(mistake.source(), mistake.description());
    }
}

// Stores just the scheme and authority, so an address given with a closing slash is kept without
// one.
void SetServer(const std::string& address, BuildSettings& settings) {
    const std::optional<platform::Url> url = platform::Url::Parse(address);
    if (!url || !kOrigin.holds(address)) {
        throw std::runtime_error{fmt::format("--server must be {}", kOrigin.description)};
    }
    settings.serverUrl = fmt::format("{}://{}", url->scheme, url->authority);
}

}  // namespace

BuildSettings LoadBuildSettings(const std::string& path, const CommandLine& flags) {
    BuildSettings settings;
    ApplyFile(path, settings);
    for (const std::string& file : flags.configFiles) ApplyFile(file, settings);
    // Also run when there is no `--server`, on the address from the files, so that both are
    // checked and shortened alike. It must follow the last file, which may still change the
    // address.
    SetServer(flags.server.empty() ? settings.serverUrl : flags.server, settings);
    // These two have no row in `kSettings`: the flags are their sole source, and a file that names
    // them is refused.
    settings.caFile = flags.caFile;
    settings.sandbox = flags.sandbox;
    return settings;
}

}  // namespace orvenda
