/*
 * Polls the sandbox each frame and copies its current question into the dialog, while a tapped
 * button hands its own index back as the answer.
 */
#include "widgets/sandbox_dialog.hpp"

#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "localisation/text_table.hpp"
#include "platform/sandbox.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

constexpr FixedText kMark{"SIMULATION", "СИМУЛАЦИЯ"};

}  // namespace

std::string SandboxDialog::Mark() {
    return kMark();
}

void SandboxDialog::OnCreate() {
    for (std::size_t outcome = 0; outcome < _refs.choices.size(); ++outcome) {
        // The index is copied into the lambda, so a button's place in `choices` is the outcome it
        // picks.
        _refs.choices[outcome].button->onClick.Connect(*this, [outcome] { Platform().sandbox->Pick(outcome); });
    }
}

void SandboxDialog::OnFrame() {
    const platform::Sandbox::Question* question = Platform().sandbox->Current();
    // Only the dialog's node is switched off, so this component can still notice the next
    // question.
    _refs.dialog->SetActive(question != nullptr);
    if (!question) return;

    _refs.mark->SetText(Mark());
    _refs.title->SetText(question->title);
    _refs.message->SetText(question->message);
    for (std::size_t outcome = 0; outcome < _refs.choices.size(); ++outcome) {
        // With three buttons and two outcomes, buttons 0 and 1 are shown and button 2 is hidden.
        const bool isOffered = outcome < question->outcomes.size();
        _refs.choices[outcome].button->GetNode().SetActive(isOffered);
        if (isOffered) _refs.choices[outcome].label->SetText(question->outcomes[outcome]);
    }
}

}  // namespace orvenda
