#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/client.hpp"

namespace orvenda::gallery {

/// A client with its language stored and not yet launched, and a camera.
class Visit : public harness::Client {
public:
    Visit(const driver::RunOptions& options, Language visitLanguage, std::string folder);

    const Language language;

    /// Writes the screen as <name>.<language>.png, and notes what is wrong with it: a text that overflows its box or
    /// lacks a glyph, a logged exception, too many draw calls.
    void Shoot(std::string_view name);
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    std::string _folder;
    std::vector<std::string> _faults;
};

/// A walk past some screens, taken once in each language. A file of screens/ registers it by defining it:
///
///     const Tour lobby{"lobby", WalkThroughLobby};
struct Tour {
    Tour(std::string tourName, std::function<void(Visit&)> tourWalk, bool needsDevelopmentBuild = false);
    static std::vector<const Tour*>& All();

    std::string name;
    std::function<void(Visit&)> walk;
    bool isDevelopment;
};

}  // namespace orvenda::gallery
