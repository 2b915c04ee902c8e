/*
 * Renders a sound by mixing its notes one after another into a single buffer, with a second buffer
 * collecting what goes to the reverberation. Each note is a sum of gliding, decaying sines and
 * filtered noise, shaped by an envelope. The room's echo is then added, the end faded unless the
 * sound loops, and the whole scaled. That order matters: the fade must also catch the echo, and
 * scaling comes last so that the peak is exact.
 */
#include "render.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace orvenda::synthesiser {
namespace {

using Samples = std::vector<double>;

constexpr double kTau = 2 * std::numbers::pi;
// This is -80 dB. It ends a decaying sine early and is also the least peak that `ScaleToPeak`
// assumes.
constexpr double kInaudible = 1e-4;
constexpr double kTremoloRate = 4.2;
constexpr double kEndFadeShare = 0.15;

std::size_t SampleCount(double seconds, int rate) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

/// Rises from 0 to 1 without a corner, as a corner would click.
double Ramp(double progress) {
    return progress >= 1 ? 1 : progress <= 0 ? 0 : 0.5 - 0.5 * std::cos(progress * std::numbers::pi);
}

/// The factor a sample that takes a note's frequency along its glide.
double GlideStep(const Note& note, int rate) {
    // Multiplied in once a sample over the duration and the release, this adds up to the full
    // glide: for a glide of 2 over 48000 samples it is the 48000th root of 2.
    return std::pow(note.voice.glide, 1 / ((note.duration + note.voice.release) * rate));
}

void AddPartial(Samples& out, const Note& note, const Partial& partial, int rate) {
    double step = kTau * note.frequency * partial.ratio / rate;
    // The higher end of the glide decides; at a rate of 48000 the limit is 21600 Hz.
    if (step * std::max(1.0, note.voice.glide) > 0.9 * std::numbers::pi) return;  // It would fold back, out of tune.
    const double glide = GlideStep(note, rate);
    // After `decay * rate` samples the product of these factors is 1/e.
    const double fall = std::exp(-1 / (partial.decay * rate));
    double phase = 0;
    double level = partial.gain;
    for (std::size_t i = 0; i < out.size() && level > kInaudible; ++i) {
        out[i] += level * std::sin(phase);
        phase += step;
        step *= glide;
        level *= fall;
    }
}

/// A two-pole band-pass filter that stays stable while its centre moves.
class BandPass {
public:
    double Filter(double input, double centre, double sharpness) {
        // `centre` is a share of the sample rate. The cap keeps the tangent finite, as it runs off
        // to infinity at 0.5.
        const double g = std::tan(std::numbers::pi * std::min(centre, 0.45));
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        // Without the division the gain at the centre would grow with the sharpness; with it, it
        // is 1.
        return band / sharpness;
    }

private:
    double _band = 0;
    double _low = 0;
};

void AddNoise(Samples& out, const Note& note, int rate, std::mt19937& random) {
    const double glide = GlideStep(note, rate);
    const double fall = std::exp(-1 / (note.voice.noiseDecay * rate));
    double centre = note.frequency / rate;
    double level = std::sqrt(note.voice.noise / centre) / 2;  // Equally loud whatever the band's width.
    BandPass first, second;                                   // One alone lets a hiss through.
    for (double& sample : out) {
        // The generator's numbers are scaled by hand because the standard's distributions may
        // differ between libraries, while `mt19937` itself may not.
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        sample += level * second.Filter(first.Filter(white, centre, note.voice.noise), centre, note.voice.noise);
        centre *= glide;
        level *= fall;
    }
}

Samples RenderNote(const Note& note, int rate, std::mt19937& random) {
    const Voice& voice = note.voice;
    const double end = note.duration + voice.release;
    Samples out(SampleCount(end, rate));
    for (const Partial& partial : voice.partials) AddPartial(out, note, partial, rate);
    if (voice.noise > 0) AddNoise(out, note, rate, random);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        // Swings between 1 and 1 - tremolo, starting at 1: a tremolo of 0.3 dips to 0.7.
        const double waver = 1 - voice.tremolo * (0.5 - 0.5 * std::cos(kTau * kTremoloRate * time));
        // The last ramp stays at 1 until the duration is over, then falls to 0 across the release.
        out[i] *= note.gain * voice.gain * waver * Ramp(time / voice.attack) * Ramp((end - time) / voice.release);
    }
    return out;
}

/// A small, soft-walled room: eight delay lines that feed each other, losing their highs on every round.
class Room {
public:
    Room(double seconds, int rate) : _damping{1 - std::exp(-kTau * kBrightness / rate)} {
        for (const double delay : {0.0231, 0.0293, 0.0371, 0.0419, 0.0533, 0.0617, 0.0713, 0.0839}) {
            // A round trip of `delay` loses its share of the 60 dB: with 0.5 seconds, the line of
            // 0.0231 has a gain of about 0.73. Shorter lines go round more often, so all fall
            // equally fast.
            _lines.push_back({.delayed = Samples(SampleCount(delay, rate)), .gain = std::pow(0.001, delay / seconds)});
        }
    }

    double Echo(double input) {
        double sum = 0;
        for (Line& line : _lines) {
            // Reads the oldest sample, which the second loop overwrites. All outputs must be known
            // before that loop, as each line is fed from their mean.
            line.output += _damping * (line.gain * line.delayed[line.position] - line.output);
            sum += line.output;
        }
        const double mean = sum / static_cast<double>(_lines.size());
        double echo = 0;
        double sign = 1;
        for (Line& line : _lines) {
            // Taking away twice the mean mixes the lines without changing their total energy, so
            // only gain and damping make the echo die. A lone output of 1 returns as 0.75 to its
            // own line and -0.25 to the seven others, whose squares again sum to 1.
            line.delayed[line.position] = input + line.output - 2 * mean;
            line.position = (line.position + 1) % line.delayed.size();
            echo += sign * line.output;
            sign = -sign;
        }
        return echo / std::sqrt(_lines.size());
    }

private:
    static constexpr double kBrightness = 4000;

    struct Line {
        Samples delayed;
        double gain = 0;
        std::size_t position = 0;
        double output = 0;
    };

    double _damping;
    std::vector<Line> _lines;
};

void AddRoom(Samples& mix, const Samples& sent, const Sound& sound) {
    Room room{sound.roomTime, sound.sampleRate};
    if (sound.loop) {
        for (const double sample : sent) room.Echo(sample);  // The room already rings when the loop comes round.
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += room.Echo(sent[i]);
}

void FadeEnd(Samples& mix) {
    const double length = kEndFadeShare * static_cast<double>(mix.size());
    // The last sample gets exactly 0. Of 48000 samples, the last 7200 or so are faded.
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] *= Ramp(static_cast<double>(mix.size() - 1 - i) / length);
}

void ScaleToPeak(Samples& mix, double peak) {
    // Starting above 0 keeps a silent mix from being divided by zero, and a nearly silent one from
    // being blown up to the full peak.
    double highest = kInaudible;
    for (const double sample : mix) highest = std::max(highest, std::abs(sample));
    for (double& sample : mix) sample *= peak / highest;
}

}  // namespace

std::vector<double> Render(const Sound& sound) {
    // At least one sample, as positions are taken modulo the size.
    Samples mix(std::max<std::size_t>(1, SampleCount(sound.SecondsAt(sound.beats), sound.sampleRate)));
    Samples sent(mix.size());
    // The default seed gives the same noise on every run. All notes draw from this one generator,
    // so a noisy note changes the noise of those after it.
    std::mt19937 random;
    for (const Note& note : sound.notes) {
        std::size_t position = SampleCount(note.start, sound.sampleRate);
        for (const double sample : RenderNote(note, sound.sampleRate, random)) {
            if (position >= mix.size() && !sound.loop) break;
            // In a loop of 48000 samples, what belongs at 48100 lands on 100, on top of what is
            // there.
            position %= mix.size();
            mix[position] += sample;
            sent[position++] += sample * note.voice.room;
        }
    }
    AddRoom(mix, sent, sound);
    if (!sound.loop) FadeEnd(mix);
    ScaleToPeak(mix, sound.peak);
    return mix;
}

}  // namespace orvenda::synthesiser
