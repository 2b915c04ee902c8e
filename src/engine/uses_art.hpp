#pragma once

#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/component.hpp"

namespace orvenda {

class Canvas;
class CanvasGroup;

/// Keeps a screen's groups of art loaded while the screen is in use, so that the rest can be given back. A screen is in
/// use while its node is active, its canvas, if it names one, is enabled, and its group, if it names one, is not clear.
///
/// A screen that is shown after a fade calls `Expect` as the fade begins, and its art is decoded meanwhile. Should it
/// come into use before its art all the same, it waits for it, stalling rather than showing it unfinished. One that
/// `waitsForArt` is in use whatever its canvas; coming into use before its pages are ready, it keeps its canvas off
/// until they are, so that it never shows half its pictures, and nothing waits for them.
class UsesArt : public Component {
public:
    struct Setup {
        std::vector<std::string> groups;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        bool waitsForArt = false;  ///< Needs `canvas`.
    };

    /// How long art stays held for a screen that was expected and did not come.
    static constexpr double kExpectTime = 5;

    explicit UsesArt(Setup setup);

    /// Starts loading the art for a showing that is coming.
    void Expect();
    /// Every page of its groups is on its texture.
    bool IsReady() const { return _claim.IsReady(); }
    bool IsInUse() const { return _isInUse; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Refresh();
    void KeepOutOfSightUntilReady();

    Setup _setup;
    ArtClaim _claim;
    bool _isInUse = false;
    bool _keepsOutOfSight = false;
    double _expectedUntil = -1;
};

}  // namespace orvenda
