#include "localisation/binder.hpp"

#include "localisation/language_manager.hpp"

namespace orvenda {

void Binder::OnEnable() {
    const bool isFirstTime = !std::exchange(_wasShown, true);
    if (isFirstTime && _trigger != Trigger::OnShow) LanguageManager::OnLanguageChange.Connect(*this, &Binder::Fill);
    if (isFirstTime || _trigger != Trigger::Live) Fill();
}

}  // namespace orvenda
