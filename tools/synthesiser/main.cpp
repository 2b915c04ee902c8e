// Usage: synthesiser <output folder> <recipe>...
// Writes <output folder>/<name>.wav for every sound of the recipes.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "recipe.hpp"
#include "render.hpp"

namespace orvenda::synthesiser {
namespace {

// Puts the lowest byte first: 48000 in four bytes becomes 80 BB 00 00. Higher bytes are dropped,
// and a negative value comes out in two's complement, -2 as FE FF.
void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

/// A WAV file of 16-bit mono samples.
std::string EncodeWav(const std::vector<double>& samples, int rate) {
    constexpr int kSampleSize = 2;
    const auto dataSize = std::ssize(samples) * kSampleSize;
    std::string bytes = "RIFF";
    // Counts what follows this field besides the samples: 4 bytes for WAVE, 24 for the format
    // chunk with its header, 8 for the header of the data.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format chunk.
    AppendLittleEndian(bytes, 1, 2);   // Uncompressed.
    AppendLittleEndian(bytes, 1, 2);   // One channel.
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, std::int64_t{rate} * kSampleSize, 4);
    AppendLittleEndian(bytes, kSampleSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits a sample.
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Samples must lie within -1 to 1, or their top bits are lost; 1 becomes 32767.
    for (const double sample : samples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), kSampleSize);
    return bytes;
}

void WriteSounds(const RecipeBook& book, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Sound& sound : book.Sounds()) {
        const auto path = folder / (sound.name + ".wav");
        std::ofstream file{path, std::ios::binary};
        // The flush brings a failed write to light before the check; the file's destructor would
        // swallow it.
        file << EncodeWav(Render(sound), sound.sampleRate) << std::flush;
        if (!file) throw std::runtime_error{"cannot write " + path.string()};
    }
}

}  // namespace
}  // namespace orvenda::synthesiser

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error{"usage: synthesiser <output folder> <recipe>..."};
    orvenda::synthesiser::RecipeBook book;
    // All recipes are read before the first sound is written, so a wrong one leaves the folder
    // untouched. A file can use the voices of those before it.
    for (int i = 2; i < argc; ++i) book.Read(argv[i]);
    orvenda::synthesiser::WriteSounds(book, argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
