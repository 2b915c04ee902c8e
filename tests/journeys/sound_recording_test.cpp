/*
 * Plays sound effects through the real mixer, which writes to a wave file, and checks how loud the
 * result is. RecordPeak swaps the recording device in for one action, waits in real time for the
 * file to grow, puts the former audio back and scans the samples.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/assets.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "journeys/journey.hpp"
#include "platform/audio.hpp"
#include "platform/files.hpp"
#include "scenes/kit/inputs.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda {
namespace {

using namespace std::chrono_literals;

constexpr int kAudible = 1000;  // Of 32767.

/// The real mixer, with a file in place of the loudspeaker. It reads its configuration once in a process.
class SoundRecording : public Journey {
protected:
    SoundRecording() {
        // Sixteen-bit samples are what RecordPeak reads, and without dither silence is exact
        // zeros, which the muted check depends on.
        _files->Write("mixer.conf", "sample-type=int16\ndither=false\n[wave]\nfile=" + _folder.Path() + "/out.wav\n");
        setenv("ALSOFT_CONF", (_folder.Path() + "/mixer.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    /// The loudest sample that comes out in the moments after `act`.
    int RecordPeak(const Action& act) {
        auto former = std::exchange(run.services.audio, platform::OpenAudio(assets::PathOf("sounds")));
        act();
        // Counted from the length after the action, so the header and earlier samples do not
        // shorten the wait. The loop gives up after 1000 waits of 10 ms, about 10 s.
        const std::size_t end = Recorded().size() + kRecordedBytes;
        for (int wait = 0; wait < 1000 && Recorded().size() < end; ++wait) {
            std::this_thread::sleep_for(10ms);
        }
        run.services.audio = std::move(former);

        const std::string wave = Recorded();
        EXPECT_GE(wave.size(), kRecordedBytes);
        int peak = 0;
        // Skips the four letters of the chunk name and its four-byte size to reach the first
        // sample.
        for (std::size_t at = wave.find("data") + 8; at + 2 <= wave.size(); at += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &wave[at], sizeof sample);
            // The sample is widened to int first, so -32768 gives 32768 without overflowing.
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

private:
    static constexpr std::size_t kRecordedBytes = 48'000;  // A quarter of a second.

    std::string Recorded() const { return _files->Read("out.wav").value_or(""); }

    // Declared before _files, which is initialised from its path.
    TemporaryFolder _folder;
    std::unique_ptr<platform::Files> _files = platform::OpenFiles(_folder.Path());
};

TEST_F(SoundRecording, EveryEffectIsHeardUntilTheSoundIsSwitchedOff) {
    Node& screen = client.LaunchEmpty();
    kit::PrimaryButton(screen, "Button");
    kit::MuteButton(screen, "Mute", place::Centre({400, 0}, {96, 96}), AudioSwitch::AudioType::Sound);
    run.Wait(0.1);

    for (const std::string_view effect :
         {sfx::kButtonUp, sfx::kSlideShort, sfx::kPlayCard, sfx::kDealCards, sfx::kTooltipOpen, sfx::kCounter,
          sfx::kRecounter, sfx::kGenderChange, sfx::kWheelClick, sfx::kWheelRotate}) {
        EXPECT_GT(RecordPeak([effect] { SoundManager::instance->PlaySingle(effect); }), kAudible) << effect;
    }
    const auto tapButton = [this] { player.Tap("Button"); };
    EXPECT_GT(RecordPeak(tapButton), kAudible);
    player.Tap("Mute");
    EXPECT_EQ(RecordPeak(tapButton), 0);
}

}  // namespace
}  // namespace orvenda
