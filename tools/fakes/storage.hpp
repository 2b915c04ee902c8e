/*
 * Keeps preferences, secrets and files in memory, in public maps that a test can fill or read
 * directly. Files locks a mutex around its own use of its maps, and numbers each successful write
 * or touch from one counter. List reports that number beside the name and size, so the order of
 * use is known without a clock.
 */
#pragma once

#include <map>
#include <mutex>
#include <variant>

#include "platform/files.hpp"
#include "platform/preferences.hpp"
#include "platform/secrets.hpp"

namespace orvenda::fakes {

class Preferences final : public platform::Preferences {
public:
    // The transparent std::less<> lets a string_view be looked up without building a string first.
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;

    bool HasKey(std::string_view key) const override { return values.contains(key); }
    int GetInt(std::string_view key) const override { return Get<int>(key); }
    std::string GetString(std::string_view key) const override { return Get<std::string>(key); }
    void SetInt(std::string_view key, int value) override { values[std::string{key}] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string{key}] = std::string{value};
    }

private:
    template <class T>
    T Get(std::string_view key) const {
        const auto found = values.find(key);
        // A value of the other type counts as absent: after SetInt of 3, GetString on that key
        // gives an empty string, although HasKey is true.
        return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : T{};
    }
};

class Secrets final : public platform::Secrets {
public:
    std::map<std::string, std::string, std::less<>> values;

    std::optional<std::string> Get(std::string_view key) override {
        const auto found = values.find(key);
        // A missing key gives nullopt, which differs from a secret stored as an empty string.
        return found == values.end() ? std::nullopt : std::optional{found->second};
    }
    void Set(std::string_view key, std::string_view value) override { values[std::string{key}] = value; }
};

class Files final : public platform::Files {
public:
    std::map<std::string, std::string, std::less<>> contents;  ///< By path.
    bool isFull = false;                                       ///< Makes every write fail.

    // Takes no lock itself, because Read locks the same mutex and it is not recursive.
    bool Exists(std::string_view path) const override { return Read(path).has_value(); }
    bool IsLink(std::string_view) const override { return false; }
    std::optional<std::string> Read(std::string_view path) const override {
        const std::scoped_lock lock{_mutex};
        const auto found = contents.find(path);
        return found == contents.end() ? std::nullopt : std::optional{found->second};
    }
    bool Write(std::string_view path, std::string_view bytes) override {
        const std::scoped_lock lock{_mutex};
        // Checked before anything changes, so a failed write leaves the old contents and their use
        // number as they were.
        if (isFull || !platform::IsDataPath(path)) return false;
        contents[std::string{path}] = bytes;
        _uses[std::string{path}] = ++_useCount;
        return true;
    }
    std::vector<platform::FileEntry> List(std::string_view folder) const override {
        const std::scoped_lock lock{_mutex};
        std::vector<platform::FileEntry> entries;
        // The slash keeps a folder from matching longer names: "saves" lists "saves/a" but not
        // "saves2/a".
        const std::string prefix = std::string{folder} + '/';
        for (const auto& [path, bytes] : contents) {
            // The cut comes before the prefix is checked, and substr throws when it starts past
            // the end, so a path shorter than the prefix is cut at its own end.
            const std::string_view name = std::string_view{path}.substr(std::min(prefix.size(), path.size()));
            // Only direct children pass: of "a/b" and "a/c/d", listing "a" gives just "b".
            if (!path.starts_with(prefix) || name.find('/') != std::string_view::npos) continue;
            const auto use = _uses.find(path);
            // A file put straight into contents has no use number and gets 0, older than any
            // written one, as those start at 1.
            entries.push_back({std::string{name}, bytes.size(), use == _uses.end() ? 0 : use->second});
        }
        return entries;
    }
    void Touch(std::string_view path) override {
        const std::scoped_lock lock{_mutex};
        if (contents.contains(path)) _uses[std::string{path}] = ++_useCount;
    }
    bool Remove(std::string_view path) override {
        const std::scoped_lock lock{_mutex};
        const auto found = contents.find(path);
        if (found == contents.end()) return false;
        contents.erase(found);
        return true;
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::int64_t, std::less<>> _uses;  ///< When each file was last used, by path.
    std::int64_t _useCount = 0;
};

}  // namespace orvenda::fakes
