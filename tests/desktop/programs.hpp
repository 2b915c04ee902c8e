#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/landmark.hpp"

/// The built programs, as processes. Nothing here counts on the machine's speed: each step looks at a window until it
/// shows what to click, and clicks again if that was lost.
namespace orvenda {

/// The stand-in on a free port. Its games last one round, and it never takes a person's turn.
class StandinProgram {
public:
    StandinProgram();

    std::string Address() const;

private:
    Process _process;
};

/// The client with a new data folder, in a window whose top left corner is at `corner` of the screen.
class GameWindow {
public:
    static constexpr platform::PixelSize kSize{640, 360};

    GameWindow(const XScreen& screen, const StandinProgram& server, Spot corner = {});

    /// Repeats `act` until `done`. If that never comes, it keeps the screen's picture and throws.
    void Repeat(const std::string& goal, const std::function<bool()>& done, const std::function<void()>& act = {});

    bool Sees(const Landmark& control) const;
    /// The spots are the window's own.
    void Click(std::vector<Spot> spots) const;
    /// Clicks a control once it stands still. One that is still there after a while is clicked again by a later call.
    void ClickIfSeen(const Landmark& control) const;
    void ClickThrough(const Landmark& control, const Landmark& next);
    /// A key as xdotool names it, such as "ctrl+v".
    void Press(const std::string& key) const;

    /// How many frames with that text the client has logged as sent, or as received.
    int Sent(std::string_view text) const { return Frames("▲", text); }
    int Received(std::string_view text) const { return Frames("▼", text); }

    /// Ends the client, which must go quietly and must have logged no exception.
    void ExpectCleanExit();

private:
    int Frames(std::string_view direction, std::string_view text) const;

    const XScreen& _screen;
    Spot _corner;
    TemporaryFolder _home;
    Process _process;
    std::string _windowId;
};

/// Launches a client in this process that looks as a `GameWindow` does, to learn landmarks from in simulated time.
class Rehearsal : public harness::Client {
public:
    Rehearsal();

    /// Learns a control, and taps it.
    Landmark Tap(const char* path);
    /// At least one spot on each card of the hand, however many are held.
    static std::vector<Spot> SpotsAlongTheFan();
};

}  // namespace orvenda
