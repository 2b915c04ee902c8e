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
        return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : T{};
    }
};

class Secrets final : public platform::Secrets {
public:
    std::map<std::string, std::string, std::less<>> values;

    std::optional<std::string> Get(std::string_view key) override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional{found->second};
    }
    void Set(std::string_view key, std::string_view value) override { values[std::string{key}] = value; }
};

class Files final : public platform::Files {
public:
    std::map<std::string, std::string, std::less<>> contents;  ///< By path.
    bool isFull = false;                                       ///< Makes every write fail.

    bool Exists(std::string_view path) const override { return Read(path).has_value(); }
    std::optional<std::string> Read(std::string_view path) const override {
        const std::scoped_lock lock{_mutex};
        const auto found = contents.find(path);
        return found == contents.end() ? std::nullopt : std::optional{found->second};
    }
    bool Write(std::string_view path, std::string_view bytes) override {
        const std::scoped_lock lock{_mutex};
        if (isFull || !platform::IsDataPath(path)) return false;
        contents[std::string{path}] = bytes;
        return true;
    }

private:
    mutable std::mutex _mutex;
};

}  // namespace orvenda::fakes
