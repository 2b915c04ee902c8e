/*
 * Follows the sandbox's playing video frame by frame, adding up the time it has been shown, and
 * ends it through `EndVideo` either from a button or when the time is up.
 */
#include "widgets/sandbox_video.hpp"

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "localisation/text_table.hpp"
#include "platform/sandbox.hpp"
#include "platform/services.hpp"
#include "widgets/sandbox_dialog.hpp"

namespace orvenda {
namespace {

using Ending = platform::Sandbox::Video::Ending;

constexpr float kVideoLength = 5;
constexpr FixedText kFinish{"Finish", "Завърши"};
constexpr FixedText kSkip{"Skip", "Пропусни"};
constexpr FixedText kFail{"Fail", "Грешка"};

}  // namespace

void SandboxVideo::OnCreate() {
    const auto ends = [this](const Control& control, Ending ending) {
        // `ending` is copied, because the click comes long after `ends` has returned.
        control.button->onClick.Connect(*this, [ending] { Platform().sandbox->EndVideo(ending); });
    };
    ends(_refs.finish, Ending::Finished);
    ends(_refs.skip, Ending::Skipped);
    ends(_refs.fail, Ending::Failed);
}

void SandboxVideo::OnFrame() {
    const platform::Sandbox::Video* video = Platform().sandbox->Playing();
    _refs.screen->SetActive(video != nullptr);
    // A frame without a video sets the time back to 0 for the next one.
    _played = video ? _played + Clock::Delta() : 0;
    if (!video) return;

    _refs.mark->SetText(SandboxDialog::Mark());
    _refs.title->SetText(video->title);
    _refs.finish.label->SetText(kFinish());
    _refs.skip.label->SetText(kSkip());
    _refs.fail.label->SetText(kFail());
    // The slider takes a share of the length: 2.5 s of 5 gives 0.5.
    _refs.progress->SetValue(_played / kVideoLength);
    // Running out of time reports the same ending as the finish button.
    if (_played >= kVideoLength) Platform().sandbox->EndVideo(Ending::Finished);
}

}  // namespace orvenda
