#pragma once

#include "engine/ref.hpp"

namespace orvenda {

class LevelUpPopUp;
class Node;
class Ribbon_Controller;
class Text;
class Wheel_Controller;
struct LobbyScene;

struct DailyWheelParts {
    Ref<Node> root;
    Ref<Wheel_Controller> controller;
};
/// The wheel on its page, with its prize's pop-up. A discount that it gives flies to `collectPoint`.
DailyWheelParts BuildDailyWheel(LobbyScene& lobby, Node& collectPoint);
/// Gives the caption of its congratulation. `title` is the wheel's ribbon.
Text& BuildWheelPopUp(LobbyScene& lobby, Wheel_Controller& wheel, Ribbon_Controller& title, Node& collectPoint);
LevelUpPopUp& BuildLevelUpPopUp(LobbyScene& lobby);

}  // namespace orvenda
