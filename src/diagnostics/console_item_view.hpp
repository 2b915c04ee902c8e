#pragma once

#include <string>

#include "engine/ui/recycling_list.hpp"

namespace orvenda {

class Button;
class Text;

/// A row of a list below a `ConsoleWidget`. A tap on it shows where its line was written.
class ConsoleItemView final : public ListRow {
public:
    struct Refs {
        Ref<Text> label;
        Ref<Button> button;
    };

    explicit ConsoleItemView(Refs refs) : _refs{refs} {}

    void Reload(int index) override;

private:
    void OnCreate() override;

    Refs _refs;
    std::string _stackTrace;
};

}  // namespace orvenda
