/*
 * Turns the lines of recipe files into sounds with timed notes. A line defines a voice, starts a
 * sound, or adds a phrase, played by a voice already defined, to the latest sound. Phrases are
 * timed in beats and converted to seconds as they are read, with the tempo and swing from the
 * sound's own line. Helpers don't check their input: the standard library's exceptions travel up
 * to `Read`, which adds the file and line number.
 */
#include "recipe.hpp"

#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

namespace orvenda::synthesiser {
namespace {

using Words = std::span<const std::string>;

// Drops empty pieces, so several spaces in a row count as one and an empty field moves the later
// ones forward.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{text};
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// 0 dB gives 1, 20 dB gives 10 and -6 dB about 0.5.
double GainOf(const std::string& decibels) {
    return std::pow(10, std::stod(decibels) / 20);
}

/// A number of hertz, or a note such as A4, Bb2 or F#5.
double FrequencyOf(const std::string& pitch) {
    // A letter's place here is its distance from C in semitones; the dots stand in for the black
    // keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kA4 = 4 * 12 + 9;
    const std::size_t step = kScale.find(pitch.at(0));
    // No note letter in front means that the text is a number of hertz.
    if (step == std::string_view::npos) return std::stod(pitch);
    const int accidental = pitch.at(1) == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const int octave = std::stoi(pitch.substr(accidental == 0 ? 1 : 2));
    // For Bb2 the step is 11 and the accidental -1, so 24 + 11 - 1 = 34, which is 23 semitones
    // below A4's 57: about 116.5 Hz.
    return 440 * std::exp2((octave * 12 + static_cast<int>(step) + accidental - kA4) / 12.0);
}

void SetOption(Voice& voice, const std::string& key, const std::string& value) {
    static const std::map<std::string, double Voice::*> kNumbers{
        {"noise", &Voice::noise},     {"decay", &Voice::noiseDecay}, {"attack", &Voice::attack},
        {"release", &Voice::release}, {"glide", &Voice::glide},      {"strum", &Voice::strum},
        {"tremolo", &Voice::tremolo}, {"room", &Voice::room}};
    if (key == "gain") {
        voice.gain = GainOf(value);
    } else if (key == "sine") {
        const auto fields = Split(value, ':');
        // Each `sine` adds a partial instead of replacing the last: 2:-6:0.5 is twice the note's
        // frequency at about half the gain, with a decay of half a second.
        voice.partials.push_back({std::stod(fields.at(0)), GainOf(fields.at(1)), std::stod(fields.at(2))});
    } else {
        // An unknown key makes `at` throw, which `Read` reports as a line it cannot understand.
        voice.*kNumbers.at(key) = std::stod(value);
    }
}

void SetOption(Sound& sound, const std::string& key, const std::string& value) {
    static const std::map<std::string, double Sound::*> kNumbers{
        {"tempo", &Sound::tempo}, {"swing", &Sound::swing}, {"length", &Sound::beats}, {"room", &Sound::roomTime}};
    if (key == "rate") {
        sound.sampleRate = std::stoi(value);
    } else if (key == "peak") {
        sound.peak = GainOf(value);
    } else if (key == "loop") {
        sound.loop = value == "yes";
    } else {
        sound.*kNumbers.at(key) = std::stod(value);
    }
}

template <class Target>
Target WithOptions(Target target, Words options) {
    for (const std::string& option : options) {
        const auto pair = Split(option, '=');
        SetOption(target, pair.at(0), pair.at(1));
    }
    return target;
}

/// Adds one step of a phrase, `<pitch>[+<pitch>...]:<beats>[:<dB>]`, and returns its length in beats.
double AddStep(Sound& sound, const Voice& voice, double beat, const std::string& step) {
    const auto fields = Split(step, ':');
    const double beats = std::stod(fields.at(1));
    // A rest adds no note but still moves the phrase on.
    if (fields[0] == "-") return beats;
    Note note{.voice = voice,
              .start = sound.SecondsAt(beat),
              .duration = sound.SecondsAt(beat + beats) - sound.SecondsAt(beat),
              .gain = fields.size() > 2 ? GainOf(fields[2]) : 1};
    for (const std::string& pitch : Split(fields[0], '+')) {
        note.frequency = FrequencyOf(pitch);
        sound.notes.push_back(note);
        // Later notes of a chord start later but keep their duration, so they end later too.
        note.start += voice.strum;
    }
    return beats;
}

void AddPhrase(Sound& sound, const Voice& voice, double beat, Words steps) {
    int times = 1;
    // A last word such as x3 is the number of times, not a step. The beat runs on through the
    // repeats: two steps of one beat with x2 fill four beats.
    if (!steps.empty() && steps.back().starts_with('x')) {
        times = std::stoi(steps.back().substr(1));
        steps = steps.first(steps.size() - 1);
    }
    for (int time = 0; time < times; ++time) {
        for (const std::string& step : steps) {
            if (step != "|") beat += AddStep(sound, voice, beat, step);
        }
    }
}

}  // namespace

double Sound::SecondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double part = beat - whole;
    // Stretches one half of the beat and squeezes the other, meeting at `swing`. With a swing of
    // 0.6 at tempo 120, beat 1.5 becomes 1.6 and so 0.8 seconds; a swing of 0.5 changes nothing.
    const double swung = part < 0.5 ? 2 * part * swing : 1 - 2 * (1 - part) * (1 - swing);
    return (whole + swung) * 60 / tempo;
}

void RecipeBook::Read(const std::filesystem::path& file) {
    std::ifstream stream{file};
    if (!stream) throw std::runtime_error{"cannot read " + file.string()};
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        try {
            ReadLine(Split(line, ' '));
        } catch (const std::logic_error&) {
            throw std::runtime_error{file.string() + ":" + std::to_string(number) + ": cannot understand: " + line};
        }
    }
}

void RecipeBook::ReadLine(const std::vector<std::string>& words) {
    // Throws on a line of one word, which also guarantees that `subspan(2)` stays in range.
    const std::string& second = words.at(1);
    const Words rest = Words{words}.subspan(2);
    if (words[0] == "voice") {
        // Defining a voice again affects only later phrases, as notes hold their own copy.
        _voices[second] = WithOptions(Voice{}, rest);
    } else if (words[0] == "sound") {
        _sounds.push_back(WithOptions(Sound{.name = second}, rest));
    } else {
        // Before the first sound the index wraps to a huge number, so `at` throws here as well.
        AddPhrase(_sounds.at(_sounds.size() - 1), _voices.at(words[0]), std::stod(second), rest);
    }
}

}  // namespace orvenda::synthesiser
