// Compiled on its own: with LEAVE_OUT, LEAVE_OUT_TABS or TOO_FEW_TABS defined, a builder leaves out a required
// reference, a whole array of them or some of an array's, none of which must compile.
#include "engine/ref.hpp"

namespace orvenda {

struct Button {};

struct Confirmation {
    struct Refs {
        Ref<Button> yesButton;
        Ref<Button> noButton;
        std::array<Ref<Button>, 3> tabs;
        Button* helpButton = nullptr;  ///< Optional.
        int width = 900;
    };
    explicit Confirmation(Refs refs) : _refs{refs} {}
    Refs _refs;
};

Confirmation Build(Button& yes, [[maybe_unused]] Button& no, std::array<Button, 3>& tabs) {
#if defined(LEAVE_OUT)
    return Confirmation{{.yesButton = yes, .tabs = {tabs[0], tabs[1], tabs[2]}, .width = 600}};
#elif defined(LEAVE_OUT_TABS)
    return Confirmation{{.yesButton = yes, .noButton = no, .width = 600}};
#elif defined(TOO_FEW_TABS)
    return Confirmation{{.yesButton = yes, .noButton = no, .tabs = {tabs[0], tabs[1]}, .width = 600}};
#else
    return Confirmation{
        {.yesButton = yes, .noButton = no, .tabs = RefsOf<Button, 3>([&](std::size_t i) { return &tabs.at(i); })}};
#endif
}

}  // namespace orvenda
