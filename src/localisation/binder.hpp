#pragma once

#include <cstdint>
#include <utility>

#include "engine/component.hpp"

namespace orvenda {

class Text;

/// When a binder fills its widgets.
enum class BinderTrigger : std::uint8_t {
    Live,    ///< When it is first active, and from then on at every change of language, shown or not.
    OnShow,  ///< Each time it is shown.
    Both,
};

/// A component beside a screen that fills the screen's fixed texts in the current language. A widget that a screen
/// does not have is left null and skipped. The binders of all screens are in localisation/binders/.
///
///     dialog.Add<Localization_SureLeave>({.txt_yes = yes, .txt_no = no, .txt_title = title});
class Binder : public Component {
protected:
    explicit Binder(BinderTrigger trigger) : _trigger{trigger} {}

private:
    virtual void Fill() = 0;
    void OnEnable() final;

    BinderTrigger _trigger;
    bool _wasShown = false;
};

/// The binder of a screen whose widgets are the fields of `Widgets`, which fills them in `Translate` or `Localize`.
template <class Widgets, BinderTrigger kTrigger>
class BinderOf : public Binder, public Widgets {
public:
    using Refs = Widgets;

    explicit BinderOf(Refs refs) : Binder{kTrigger}, Widgets{std::move(refs)} {}

private:
    void Fill() override {
        if constexpr (requires(Widgets widgets) { widgets.Localize(); }) {
            Widgets::Localize();
        } else {
            Widgets::Translate();
        }
    }
};

template <class Widgets>
using LiveBinder = BinderOf<Widgets, BinderTrigger::Live>;

template <class Widgets>
using OnShowBinder = BinderOf<Widgets, BinderTrigger::OnShow>;

}  // namespace orvenda
