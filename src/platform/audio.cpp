/*
 * Plays WAV clips through OpenAL. OpenAudio returns at once with an OpeningAudio, which passes
 * each call on to what OpenOutput made on another thread: a Mixer, or a Silence when no device
 * opens. The Mixer loads a clip at its first use, keeps it, and plays it on a pooled source under
 * a new voice number. Callers hold only that number, so a call about a voice whose source has
 * since been reused does nothing.
 */
#include "platform/audio.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <map>
#include <vector>

#include "platform/log.hpp"

namespace orvenda::platform {
namespace {

constexpr VoiceId kNoVoice = 0;
constexpr size_t kMaxVoices = 64;
constexpr float kMinPitch = 0.01F;  // OpenAL has no standstill.
constexpr float kMaxPitch = 8;

using Output = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// Unlike `std::clamp`, it turns NaN into `low`.
float Limit(float value, float low, float high) {
    // `fmax` and `fmin` drop a NaN in favour of the other operand, so the order matters: with
    // `fmin` inside, NaN would become `high`. Limit(1.5, 0, 1) gives 1.
    return std::fmin(std::fmax(value, low), high);
}

/// AL_NONE when the file is not 16-bit sound.
ALuint LoadClip(const std::string& path) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // A failed load leaves no samples to free.
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &length)) return AL_NONE;
    ALuint buffer = AL_NONE;
    // Only 16-bit samples in the machine's byte order, in mono or stereo, fit the two OpenAL
    // formats used below.
    if (format.format == AUDIO_S16SYS && format.channels <= 2) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                     static_cast<ALsizei>(length), format.freq);
    }
    // `alBufferData` has copied the samples by now. This line also frees those of a file whose
    // format was turned down.
    SDL_FreeWAV(samples);
    return buffer;
}

// Hands out no voice and reports none as playing, so a caller that waits for a sound to end does
// not wait for ever.
class Silence final : public Audio {
public:
    VoiceId Play(std::string_view, const VoiceSettings&) override { return kNoVoice; }
    void Adjust(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
};

class Mixer final : public Audio {
public:
    Mixer(Output output, Context context, std::string folder)
        : _output(std::move(output)), _context(std::move(context)), _folder(std::move(folder)) {}

    // The sources go first, because OpenAL refuses to delete a buffer that is still attached to
    // one. The context is then made no longer current, so that the members' deleters can destroy
    // it and close the device.
    ~Mixer() override {
        for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
        for (const auto& [name, buffer] : _clips) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    VoiceId Play(std::string_view clip, const VoiceSettings& settings) override {
        const ALuint buffer = Clip(clip);
        // An unreadable clip takes no channel. Without a clip or a free channel the sound is
        // simply left out.
        Channel* channel = buffer == AL_NONE ? nullptr : IdleChannel();
        if (!channel) return kNoVoice;
        // The new number replaces that of the channel's last voice. If voice 3 has ended and its
        // channel now plays voice 9, Stop(3) finds nothing and leaves 9 alone.
        channel->voice = ++_lastVoice;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        // Must follow the line that sets the voice, by which Adjust finds the channel, and precede
        // the start, so that the sound does not begin with the settings of the one before.
        Adjust(channel->voice, settings);
        alSourcePlay(channel->source);
        return channel->voice;
    }

    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        const Channel* channel = Find(voice);
        if (!channel) return;
        alSourcef(channel->source, AL_GAIN, Limit(settings.volume, 0, 1));
        alSourcef(channel->source, AL_PITCH, Limit(settings.pitch, kMinPitch, kMaxPitch));
        alSourcei(channel->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }

    void Stop(VoiceId voice) override {
        if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
    }

    bool IsPlaying(VoiceId voice) const override {
        const Channel* channel = Find(voice);
        return channel && channel->IsBusy();
    }

private:
    /// A source, and the voice that it played last.
    struct Channel {
        ALuint source = AL_NONE;
        VoiceId voice = kNoVoice;

        bool IsBusy() const {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            // A source that has never played or has been stopped counts as idle, so its channel
            // can be taken again.
            return state == AL_PLAYING;
        }
    };

    // Gives null for kNoVoice too, since Play numbers a channel as soon as it takes one. Callers
    // can therefore pass on a failed Play's result.
    const Channel* Find(VoiceId voice) const {
        const auto found = std::ranges::find(_channels, voice, &Channel::voice);
        return found == _channels.end() ? nullptr : &*found;
    }

    // The pointer holds only until the next call, as adding a channel may move the others in
    // memory.
    Channel* IdleChannel() {
        const auto idle = std::ranges::find_if_not(_channels, &Channel::IsBusy);
        if (idle != _channels.end()) return &*idle;
        // With 64 sounds playing at once, the 65th is dropped rather than cutting one off.
        if (_channels.size() == kMaxVoices) return nullptr;
        alGenSources(1, &_channels.emplace_back().source);
        return &_channels.back();
    }

    ALuint Clip(std::string_view name) {
        if (const auto loaded = _clips.find(name); loaded != _clips.end()) return loaded->second;
        const std::string path = fmt::format("{}/{}.wav", _folder, name);
        const ALuint buffer = LoadClip(path);
        if (buffer == AL_NONE) log::Error(fmt::format("Cannot read the sound {}", path));
        // A failure is stored as well, as AL_NONE, so a missing file is looked for and logged only
        // once.
        _clips.emplace(name, buffer);
        return buffer;
    }

    // Declared before the context and so destroyed after it: a device can be closed only once its
    // contexts are gone.
    Output _output;
    Context _context;
    std::string _folder;
    std::map<std::string, ALuint, std::less<>> _clips;
    std::vector<Channel> _channels;
    VoiceId _lastVoice = kNoVoice;
};

/// On a machine without sound, the drivers would fill stderr as they fail. The player's own settings hold.
void QuietenDrivers() {
    // The last argument, 0, leaves a variable alone that is already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Without that folder there is no ALSA device, so only the two sound servers are left to try.
    if (access("/dev/snd", F_OK) != 0) setenv("ALSOFT_DRIVERS", "pipewire,pulse", 0);
}

std::unique_ptr<Audio> OpenOutput(const std::string& soundsFolder) {
    Output output{alcOpenDevice(nullptr), alcCloseDevice};
    Context context{output ? alcCreateContext(output.get(), nullptr) : nullptr, alcDestroyContext};
    // OpenAL's current context belongs to the whole process, so setting it on the opening thread
    // also serves the thread that plays. On failure, the context and then the device are released
    // on return.
    if (!context || !alcMakeContextCurrent(context.get())) {
        log::Info("No sound device: the game will be silent");
        return std::make_unique<Silence>();
    }
    return std::make_unique<Mixer>(std::move(output), std::move(context), soundsFolder);
}

/// Opens the device on another thread while the first pictures load. The first use waits for it.
class OpeningAudio final : public Audio {
public:
    // `async` copies the folder's name, so the reference need not last. The launch policy forces a
    // real thread; a deferred call would not open the device until the first use.
    explicit OpeningAudio(const std::string& soundsFolder)
        : _audio(std::async(std::launch::async, OpenOutput, soundsFolder)) {}

    VoiceId Play(std::string_view clip, const VoiceSettings& settings) override {
        return Opened().Play(clip, settings);
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override { Opened().Adjust(voice, settings); }
    void Stop(VoiceId voice) override { Opened().Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return Opened().IsPlaying(voice); }

private:
    // A shared future can be asked again and again, also from const methods, where a plain one
    // gives its value once. After the first wait this returns at once.
    Audio& Opened() const { return *_audio.get(); }

    std::shared_future<std::unique_ptr<Audio>> _audio;
};

}  // namespace

std::unique_ptr<Audio> OpenAudio(const std::string& soundsFolder) {
    // Comes before the thread starts: the drivers read these variables as they open, and changing
    // the environment while another thread reads it is a data race.
    QuietenDrivers();
    return std::make_unique<OpeningAudio>(soundsFolder);
}

}  // namespace orvenda::platform
