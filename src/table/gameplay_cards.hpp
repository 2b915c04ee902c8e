#pragma once

#include "engine/canvas.hpp"
#include "foundation/singleton.hpp"

namespace orvenda {

/// The switch of the layer in which all cards lie.
class GameplayCards : public Singleton<GameplayCards> {
public:
    explicit GameplayCards(CanvasGroup& canvasGroup) : Singleton{false}, _canvasGroup{&canvasGroup} {}

    void SetCanvasVisible(bool visible) {
        _canvasGroup->alpha = visible ? 1 : 0;
        _canvasGroup->interactable = visible;
    }

private:
    CanvasGroup* _canvasGroup;
};

}  // namespace orvenda
