#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/client.hpp"

namespace orvenda::gallery {

/// A client with its language stored and not yet launched.
class Visit : public harness::Client {
public:
    Visit(const driver::RunOptions& options, Language visitLanguage) : Client(options), language(visitLanguage) {
        StoreLanguage(language);
    }

    const Language language;
    std::function<void(std::string_view name)> onScreen;

    /// Says that a screen stands ready, for the gallery to photograph or the benchmark to time.
    void Shoot(std::string_view name) const { onScreen(name); }
};

/// A walk past some screens, taken once in each language. A file of screens/ registers it by defining it:
///
///     const Tour lobby{"lobby", WalkThroughLobby};
struct Tour {
    Tour(std::string tourName, std::function<void(Visit&)> tourWalk, bool needsDevelopmentBuild = false)
        : name(std::move(tourName)), walk(std::move(tourWalk)), isDevelopment(needsDevelopmentBuild) {
        All().push_back(this);
    }

    static std::vector<const Tour*>& All() {
        static std::vector<const Tour*> tours;
        return tours;
    }

    std::string name;
    std::function<void(Visit&)> walk;
    bool isDevelopment;
};

}  // namespace orvenda::gallery
