#pragma once

namespace orvenda {

class Ribbon_Controller;
class Text;
class Wheel_Controller;
struct LobbyScene;

/// The wheel on its page, with its prize's pop-up. The upper bar is built first.
void BuildDailyWheel(LobbyScene& lobby);
/// Gives the caption of its congratulation. `title` is the wheel's ribbon.
Text& BuildWheelPopUp(LobbyScene& lobby, Wheel_Controller& wheel, Ribbon_Controller& title);
void BuildLevelUpPopUp(LobbyScene& lobby);

}  // namespace orvenda
