#pragma once

#include <functional>
#include <string>

#include "localisation/binder.hpp"

namespace orvenda {

/// The fast-game pop-up of the lobby. Its numbers are 0 until they are set.
class Localization_FastGamePopupLobby : public Binder {
public:
    struct Refs {
        Ref<Text> titleText;
        Ref<Text> descriptionText;
        Ref<Text> watchText;
    };

    explicit Localization_FastGamePopupLobby(Refs refs) : Binder{BinderTrigger::Live}, _refs{refs} {}

    /// The bet, the end score, and the hours between two videos.
    void SetValues(int amount, int score, float hours);
    void Translate() const;

private:
    void Fill() override { Translate(); }

    Refs _refs;
    int _chipRequired = 0;
    int _endScore = 0;
    float _timeBetweenVideos = 0;
};

/// The fast-game pop-up at the table. Its bet is 0 until it is set.
class Localization_FastGamePopupInGame : public Binder {
public:
    struct Refs {
        Ref<Text> descriptionText;
        std::function<std::string()> timeLeftText;  ///< The wait for the next video, as it is shown.
    };

    explicit Localization_FastGamePopupInGame(Refs refs) : Binder{BinderTrigger::Live}, _refs{std::move(refs)} {}

    /// The bet.
    void SetValues(int amount);
    void Translate() const;

private:
    void Fill() override { Translate(); }

    Refs _refs;
    int _chipRequired = 0;
};

}  // namespace orvenda
