/*
 * Plays a tiny clip through the sound output without a sound card, to check that a voice's id
 * stays tied to that voice alone.
 */
#include "platform/audio.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/files.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda::platform {
namespace {

using namespace std::literals;

/// 32 silent samples, 16-bit mono at 8 kHz.
const std::string kBlip =
    "RIFF\x64\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\x40\0\0\0"s + std::string(64, '\0');

TEST(SoundOutput, VoicesOverlapAndAnEndedOneNoLongerSteersItsChannel) {
    // OpenAL Soft's null driver discards the sound but still lets playing time pass. It has to be
    // chosen before the output is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TemporaryFolder folder;
    OpenFiles(folder.Path())->Write("blip.wav", kBlip);
    const auto audio = OpenAudio(folder.Path());

    const VoiceId loop = audio->Play("blip", {.loop = true});
    const VoiceId once = audio->Play("blip", {});
    // The clip lasts 32 / 8000 s = 4 ms; the wait gives up after about ten seconds.
    for (int wait = 0; wait < 1000 && audio->IsPlaying(once); ++wait) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(audio->IsPlaying(once));
    EXPECT_TRUE(audio->IsPlaying(loop));

    const VoiceId successor = audio->Play("blip", {.loop = true});
    // The ended voice's channel may now belong to the successor, which a stale id must not stop.
    audio->Stop(once);
    audio->Stop(loop);
    EXPECT_TRUE(audio->IsPlaying(successor));
    EXPECT_FALSE(audio->IsPlaying(loop));
    EXPECT_FALSE(audio->IsPlaying(audio->Play("missing", {.loop = true})));
}

}  // namespace
}  // namespace orvenda::platform
