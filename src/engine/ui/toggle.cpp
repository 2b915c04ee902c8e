/*
 * Keeps a toggle's value, its mark and its group in step, switching the group's other toggles off
 * before it raises its own signal.
 */
#include "engine/ui/toggle.hpp"

#include "engine/node.hpp"

namespace orvenda {

Toggle::Toggle(Setup setup) : _isOn(setup.isOn), _mark(setup.mark), _group(setup.group) {
    if (_mark) _mark->SetActive(_isOn);
    if (_group) _group->_toggles.emplace_back(this);
}

void Toggle::SetOn(bool isOn) {
    // The value is stored first, so a nested call with the same value ends here.
    if (std::exchange(_isOn, isOn) == isOn) return;
    if (_mark) _mark->SetActive(isOn);
    if (isOn && _group) {
        // Drops the handles that have become null before the loop below calls through them.
        std::erase(_group->_toggles, nullptr);
        // Walks a copy, since the signals raised inside may lead to a change of the list.
        for (const Handle<Toggle>& other : std::vector{_group->_toggles}) {
            if (other != this) other->SetOn(false);
        }
    }
    onValueChanged.Emit(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = _isOn && _group && !_group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetOn(!_isOn);
}

}  // namespace orvenda
