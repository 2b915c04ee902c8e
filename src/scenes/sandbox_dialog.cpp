#include "scenes/sandbox_dialog.hpp"

#include "scenes/kit/kit.hpp"
#include "widgets/sandbox_dialog.hpp"

namespace orvenda {
namespace {

constexpr int kMostOutcomes = 4;

Text& BuildMark(Node& body) {
    Node& mark = kit::Panel(body, "Mark", place::At(anchor::kTop, {0, -16}, {440, 72}), kit::Material::Pill).GetNode();
    kit::Icon(mark, "Left", place::At(anchor::kLeft, {32, 0}, {44, 44}), "warning", kit::kGold);
    kit::Icon(mark, "Right", place::At(anchor::kRight, {-32, 0}, {44, 44}), "warning", kit::kGold);
    return kit::Label(mark, "Label", place::Fill({84, 0, 84, 0}), kit::type::kButton.Tint(kit::kGold));
}

}  // namespace

void BuildSandboxDialog(Node& parent) {
    Node& root = parent.AddChild("Sandbox");
    auto dialog = kit::Dialog(root, "Dialog", {.size = {1300, 560}, .order = kit::order::kSandbox});
    SandboxDialog::Refs refs{.dialog = &dialog.root,
                             .mark = &BuildMark(dialog.body),
                             .title = dialog.title,
                             .message = &kit::Label(dialog.body, "Message", place::Fill({.top = 84}))};
    for (int outcome = 0; outcome < kMostOutcomes; ++outcome) {
        const auto button = kit::TextButton(dialog.footer, "Outcome" + std::to_string(outcome),
                                            outcome == 0 ? kit::Tone::Primary : kit::Tone::Quiet, kit::Sized(265, 100));
        refs.choices.push_back({button.button, button.label});
    }
    dialog.root.SetActive(false);
    root.Add<SandboxDialog>(std::move(refs));
}

}  // namespace orvenda
