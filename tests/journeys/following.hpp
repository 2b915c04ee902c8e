#pragma once

#include <gtest/gtest.h>

#include "harness/table_steps.hpp"

namespace orvenda {

/// One value that the server holds. The screen must come to show it before the server moves on.
template <class T>
class Followed {
public:
    explicit Followed(const char* name) : _name{name} {}

    void Compare(const T& server, const T& screen) {
        if (server != _value) {
            EXPECT_TRUE(_wasShown) << _name << " never showed " << testing::PrintToString(_value);
            _value = server;
            _wasShown = false;
            ++changes;
        }
        _wasShown = _wasShown || screen == _value;
    }

    int changes = 0;

private:
    const char* _name;
    T _value{};
    bool _wasShown = true;
};

/// Plays the running game out, and fails the test where the screen does not follow the server. Says how often the
/// trick has changed.
inline int PlayAndFollowToTheEnd(harness::Client& client) {
    Followed<std::string> hand{"The hand"};
    Followed<std::string> trick{"The trick"};
    Followed<std::string> legal{"The playable cards"};
    Followed<standin::PerTeam> points{"The round's points"};
    Followed<standin::PerTeam> score{"The score"};
    harness::PlayUntil(client, [&](const standin::TableView& view) {
        const harness::TableOnScreen seen = harness::ReadTable();
        hand.Compare(view.hand, seen.hand);
        trick.Compare(view.trick, seen.trick);
        legal.Compare(view.legal, seen.playable);
        score.Compare(view.gameScore, seen.gameScore);
        // The last trick's points are still being counted up when the round's breakdown takes over.
        if (view.phase == standin::Phase::Playing) points.Compare(view.roundPoints, seen.roundPoints);
        return view.phase == standin::Phase::GameOver || testing::Test::HasFailure();
    });
    return trick.changes;
}

}  // namespace orvenda
