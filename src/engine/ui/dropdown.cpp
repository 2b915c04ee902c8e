/*
 * Shows the chosen option in a caption and on a click opens a panel of recycled rows to choose
 * another. A huge button just beneath the panel closes it on a tap elsewhere. A chosen row closes
 * the list and goes through `SetValue`, which updates the caption and signals.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr int kListOrder = 20'000;
/// Covers the canvas from wherever the drop-down stands.
constexpr Vec2 kEverywhere{20'000, 20'000};
constexpr float kScreenMargin = 16;

}  // namespace

class Dropdown::OptionRow final : public ListRow {
public:
    OptionRow(Dropdown& owner, Row widgets) : _owner(owner), _widgets(widgets) {}

    void Reload(int index) override {
        _index = index;
        _widgets.label->SetText(_owner._options.at(index));
        if (_widgets.mark) _widgets.mark->SetActive(index == _owner._value);
    }

private:
    void OnCreate() override { _widgets.button->onClick.Connect(*this, &OptionRow::Choose); }

    void Choose() {
        // Closed first, so that `ShowValue` leaves the list alone and handlers of `onValueChanged`
        // may open or alter things from a settled state.
        _owner.Close();
        _owner.SetValue(_index);
    }

    Dropdown& _owner;
    Row _widgets;
    int _index = 0;
};

void Dropdown::OnCreate() {
    Node& panel = *_setup.panel;
    _panelHome = panel.anchoredPosition;
    (panel.Get<Canvas>() ? *panel.Get<Canvas>() : panel.Add<Canvas>()).sortingOrder = kListOrder;

    _outside = &GetNode().AddChild("Outside", place::Centre({}, kEverywhere));
    _outside->Add<Canvas>(kListOrder - 1);
    _outside->Add<Button>().onClick.Connect(*this, &Dropdown::Close);

    const auto row = [this](Node& parent) -> ListRow& {
        const Row widgets = _setup.row(parent);
        return widgets.button->GetNode().Add<OptionRow>(*this, widgets);
    };
    _list = &_setup.scrollView->GetNode().Add<RecyclingList>(
        {.scrollView = _setup.scrollView, .row = row, .rowLength = _setup.rowHeight});
    Close();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // A choice that no longer exists falls back to the first option, without `onValueChanged`.
    if (_value >= std::ssize(_options)) _value = 0;
    ShowValue();
}

void Dropdown::SetValue(int value) {
    // Without options the inner bound is -1, which the outer one lifts to 0.
    const int held = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (held == _value) return;
    _value = held;
    ShowValue();
    onValueChanged.Emit(held);
}

void Dropdown::ShowValue() {
    _setup.caption->SetText(_options.empty() ? std::string_view{} : _options[_value]);
    // Options may be set before `OnCreate` has made the list; for a closed panel the count waits
    // until `Open`.
    if (_list && _setup.panel->IsActive()) _list->SetCount(static_cast<int>(_options.size()));
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !_options.empty() && !_setup.panel->IsActive()) Open();
}

void Dropdown::Open() {
    _outside->SetActive(true);
    _setup.panel->SetActive(true);
    KeepPanelOnScreen();
    _list->SetCount(static_cast<int>(_options.size()));

    ScrollView& view = *_setup.scrollView;
    const float range = view.Content().Height() - view.GetNode().Height();
    // Puts the chosen row's middle at the view's middle. With rows of 88, option 5 of 10 and a
    // view 300 high, 5.5 * 88 - 150 = 334 lies above the view; of a range of 580 that leaves a
    // position of about 0.42, where 1 is the top.
    const float aboveChosen = (static_cast<float>(_value) + 0.5F) * _setup.rowHeight - view.GetNode().Height() / 2;
    view.SetNormalizedPosition(range > 0 ? 1 - aboveChosen / range : 1);
    _list->Arrange();
}

void Dropdown::Close() {
    _outside->SetActive(false);
    _setup.panel->SetActive(false);
}

void Dropdown::KeepPanelOnScreen() {
    Node& panel = *_setup.panel;
    // Starts from home at each opening, so that earlier shifts don't add up.
    panel.anchoredPosition = _panelHome;
    const Rect bounds = panel.CanvasBounds();
    const float edge = Camera::CanvasSize().y / 2 - kScreenMargin;
    // Raises a panel that hangs too low, but no further than its top allows, so one too tall keeps
    // its top in view. With an edge of 484, a panel from -600 to -100 is lifted by 116.
    const float lift = std::min(std::max(-edge - bounds.min.y, 0.0F), edge - bounds.max.y);
    // The lift is in canvas units and the position in the parent's; as a direction it takes on the
    // parent's scale and rotation but not its offset.
    panel.anchoredPosition += panel.Parent()->ToCanvas().Inverse().Direction({0, lift});
}

}  // namespace orvenda
