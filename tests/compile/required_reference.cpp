// Compiled on its own: with LEAVE_OUT defined, a builder leaves out a required reference, which must not compile.
#include "engine/ref.hpp"

namespace orvenda {

struct Button {};

struct Confirmation {
    struct Refs {
        Ref<Button> yesButton;
        Ref<Button> noButton;
        Button* helpButton = nullptr;  ///< Optional.
        int width = 900;
    };
    explicit Confirmation(Refs refs) : _refs{refs} {}
    Refs _refs;
};

Confirmation Build(Button& yes, [[maybe_unused]] Button& no) {
#ifdef LEAVE_OUT
    return Confirmation{{.yesButton = yes, .width = 600}};
#else
    return Confirmation{{.yesButton = yes, .noButton = no, .width = 600}};
#endif
}

}  // namespace orvenda
