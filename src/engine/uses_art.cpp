/*
 * Ties a claim on groups of art to whether a screen is in use. `Refresh` works out the use in each
 * late frame and holds or releases the claim; `Expect` holds it ahead of time until a deadline.
 * For a screen that waits, `KeepOutOfSightUntilReady` switches the canvas off, and a later frame
 * or `OnDisable` switches it on again.
 */
#include "engine/uses_art.hpp"

#include <stdexcept>

#include "engine/canvas.hpp"
#include "engine/clock.hpp"

namespace orvenda {

UsesArt::UsesArt(Setup setup) : _setup(std::move(setup)) {
    if (_setup.waitsForArt && !_setup.canvas) throw std::logic_error{"A screen that waits for its art needs a canvas"};
}

void UsesArt::OnCreate() {
    _claim = ArtClaim{_setup.groups};
}

void UsesArt::Expect() {
    if (!_isInUse) _expectedUntil = Clock::Now() + kExpectTime;
    _claim.Hold(true);
}

void UsesArt::OnEnable() {
    Refresh();
    KeepOutOfSightUntilReady();
}

void UsesArt::OnLateFrame() {
    Refresh();
    if (_keepsOutOfSight && (_claim.IsReady() || !_isInUse)) {
        _setup.canvas->SetEnabled(true);
        _keepsOutOfSight = false;
    }
    KeepOutOfSightUntilReady();
}

void UsesArt::OnDisable() {
    // Gives back a canvas that was switched off here, or it would stay off at the next showing.
    if (std::exchange(_keepsOutOfSight, false)) _setup.canvas->SetEnabled(true);
    _isInUse = false;
    _claim.Hold(Clock::Now() < _expectedUntil);
}

void UsesArt::KeepOutOfSightUntilReady() {
    // A canvas that is already off is left alone, so that only one switched off here is later
    // switched on.
    if (!_setup.waitsForArt || !_isInUse || _claim.IsReady() || !_setup.canvas->IsEnabled()) return;
    _setup.canvas->SetEnabled(false);
    _keepsOutOfSight = true;
}

void UsesArt::Refresh() {
    // A waiting screen ignores its canvas, because this class itself switches it off: counting
    // that as out of use would drop the claim being waited for.
    _isInUse = (_setup.waitsForArt || !_setup.canvas || _setup.canvas->IsEnabled()) &&
               (!_setup.group || _setup.group->alpha > 0);
    // Coming into use ends the expectation, so that hiding the screen later releases the art at
    // once.
    if (_isInUse) _expectedUntil = -1;
    _claim.Hold(_isInUse || Clock::Now() < _expectedUntil);
    if (_isInUse && !_setup.waitsForArt && !_claim.IsReady()) _claim.FinishNow();
}

}  // namespace orvenda
