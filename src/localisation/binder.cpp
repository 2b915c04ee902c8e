/*
 * Fills a binder as it is enabled, and connects it to language changes just once, on the first
 * enabling, unless its trigger is `OnShow`.
 */
#include "localisation/binder.hpp"

#include "localisation/language_manager.hpp"

namespace orvenda {

void Binder::OnEnable() {
    const bool isFirstTime = !std::exchange(_wasShown, true);
    if (isFirstTime && _trigger != BinderTrigger::OnShow)
        LanguageManager::OnLanguageChange.Connect(*this, &Binder::Fill);
    if (isFirstTime || _trigger != BinderTrigger::Live) Fill();
}

}  // namespace orvenda
