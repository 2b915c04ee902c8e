#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Makes the client's sounds from the recipes in assets/sounds, whose README describes their format.
namespace orvenda::synthesiser {

/// One sine of a voice.
struct Partial {
    double ratio = 1;  ///< Of the note's frequency.
    double gain = 1;
    double decay = 1;  ///< Seconds in which it falls to 1/e.
};

/// An instrument: decaying sines, or a band of noise around the note's frequency.
struct Voice {
    std::vector<Partial> partials;
    double noise = 0;  ///< The band's sharpness (Q); 0 for no noise.
    double noiseDecay = 1;
    double gain = 1;
    double attack = 0.002;
    double release = 0.02;
    double glide = 1;  ///< The factor by which the frequency has moved at the note's end.
    double strum = 0;  ///< Seconds between the notes of a chord.
    double tremolo = 0;
    double room = 0;  ///< The share that is sent to the reverberation.
};

struct Note {
    Voice voice;
    double start = 0;
    double duration = 0;
    double frequency = 0;
    double gain = 1;
};

struct Sound {
    std::string name;
    int sampleRate = 48000;
    double tempo = 60;   ///< At 60 a beat is a second.
    double swing = 0.5;  ///< Where in the beat its second half starts.
    double beats = 1;
    double peak = 0.5;
    double roomTime = 0.5;  ///< Seconds in which the reverberation falls by 60 dB.
    bool loop = false;
    std::vector<Note> notes;

    double SecondsAt(double beat) const;
};

/// The voices and sounds of the recipe files read so far.
class RecipeBook {
public:
    /// Throws, naming the file and the line, when a recipe is wrong.
    void Read(const std::filesystem::path& file);

    const std::vector<Sound>& Sounds() const { return _sounds; }

private:
    void ReadLine(const std::vector<std::string>& words);

    std::map<std::string, Voice> _voices;
    std::vector<Sound> _sounds;
};

}  // namespace orvenda::synthesiser
