/*
 * Holds the preferences as one flat JSON object in memory, which the getters read and each change
 * writes out whole. The file is read once, on construction, and is taken over only if every value
 * in it passes the check. The getters therefore convert numbers without testing their range again.
 */
#include "platform/preferences.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace orvenda::platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFile = "preferences.json";
constexpr std::string_view kDamagedFile = "preferences.json.damaged";

// Unsigned comes first because the library counts unsigned values as integers too:
// 18446744073709551615 read as signed would be -1 and pass. Fractions, booleans, nulls and nested
// values are refused.
bool IsPreference(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<int>(value.get<std::int64_t>());
    return value.is_string();
}

class JsonPreferences final : public Preferences {
public:
    explicit JsonPreferences(Files& files) : _files(files) {
        if (_files.Exists(kFile)) Load();
    }

    bool HasKey(std::string_view key) const override { return _values.contains(key); }

    int GetInt(std::string_view key) const override {
        const auto found = _values.find(key);
        return found != _values.end() && found->is_number() ? found->get<int>() : 0;
    }

    std::string GetString(std::string_view key) const override {
        const auto found = _values.find(key);
        return found != _values.end() && found->is_string() ? found->get<std::string>() : "";
    }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, value); }

private:
    void Load() {
        const std::optional<std::string> text = _files.Read(kFile);
        if (!text) {
            log::Error(fmt::format("Cannot read {}; starting without the stored preferences", kFile));
            return;
        }
        // With exceptions off, malformed text gives a discarded value, which is no object and so
        // counts as damaged.
        Json stored = Json::parse(*text, nullptr, false);
        if (stored.is_object() && std::all_of(stored.begin(), stored.end(), IsPreference)) {
            _values = std::move(stored);
            return;
        }
        log::Warning(fmt::format("{} is damaged; setting it aside as {}", kFile, kDamagedFile));
        // The file is replaced by an empty object only once its copy is stored.
        if (_files.Write(kDamagedFile, *text)) Save();
    }

    void Set(std::string_view key, Json value) {
        // A new key starts as null, which equals no integer or string, so its first value is
        // always saved.
        Json& slot = _values[std::string{key}];
        // Setting the same value again writes nothing, unless the last save failed; then it is
        // another try.
        if (slot == value && _isSaved) return;
        slot = std::move(value);
        Save();
    }

    // Replaces invalid UTF-8 in the file's text, where the default handler would throw.
    void Save() { _isSaved = _files.Write(kFile, _values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'); }

    Files& _files;
    Json _values = Json::object();
    bool _isSaved = true;
};

}  // namespace

std::unique_ptr<Preferences> OpenPreferences(Files& files) {
    return std::make_unique<JsonPreferences>(files);
}

}  // namespace orvenda::platform
