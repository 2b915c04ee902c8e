#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orvenda::platform {

class Files;

/// The integers and strings that are kept between runs. Each change is stored at once. Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// 0 when the key is missing or holds a string.
    virtual int GetInt(std::string_view key) const = 0;
    /// Empty when the key is missing or holds an integer.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

/// The preferences in `preferences.json` of `files`, which must outlive them. A damaged file is logged and set aside
/// as `preferences.json.damaged`, and the preferences start empty.
std::unique_ptr<Preferences> OpenPreferences(Files& files);

}  // namespace orvenda::platform
