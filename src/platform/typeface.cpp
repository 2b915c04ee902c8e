#include "platform/typeface.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace orvenda::platform {
namespace {

/// The library measures in whole pixels; at this size they are as fine as a font's own grid.
constexpr int kMeasuringSize = 2048;
/// It takes sizes in whole points too. At this many, one dot per inch is a quarter of a pixel.
constexpr int kRasterPoints = 18;
constexpr float kPointsPerInch = 72;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string{"Cannot start the font library: "} + TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontPointer Open(const std::string& bytes, int hinting) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontPointer font{TTF_OpenFontRW(stream, 1, kMeasuringSize), TTF_CloseFont};
    if (!font) throw std::runtime_error(std::string{"Cannot read a font: "} + TTF_GetError());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Averages a glyph that was drawn `kPhases` times too wide down to its true width.
Coverage Narrow(const SDL_Surface& wide, const Metrics& metrics, int ascent, int phase) {
    constexpr int kPhases = Typeface::kPhases;
    // The surface spans a whole line, and more where the glyph reaches beyond that.
    const int penX = std::max(0, -metrics.left);
    const int firstRow = std::max(0, ascent - metrics.top);

    Coverage glyph{.left = FloorDivide(metrics.left + phase, kPhases), .top = metrics.top};
    glyph.width = FloorDivide(metrics.right + phase, kPhases) + 1 - glyph.left;
    glyph.height = std::clamp(metrics.top - metrics.bottom + 1, 0, std::max(0, wide.h - firstRow));
    glyph.values.reserve(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(wide.pixels) + std::ptrdiff_t{firstRow + y} * wide.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            const int first = penX + (glyph.left + x) * kPhases - phase;
            int sum = 0;
            for (int i = std::max(first, 0); i < std::min(first + kPhases, wide.w); ++i) sum += row[i];
            glyph.values.push_back(static_cast<std::uint8_t>(sum / kPhases));
        }
    }
    return glyph;
}

class TrueTypeface final : public Typeface {
public:
    explicit TrueTypeface(std::string bytes) : _bytes(std::move(bytes)) {}

    bool Has(char32_t character) const override { return TTF_GlyphIsProvided32(_ruler.get(), character) != 0; }
    float CapHeight() const override { return Ems(MetricsOf(_ruler.get(), U'H').top); }
    float Advance(char32_t character) const override { return Ems(MetricsOf(_ruler.get(), character).advance); }

    // The library's own kerning call reads only a table that modern fonts lack, so the pair is shaped and measured.
    float Kerning(char32_t left, char32_t right) const override {
        if (left > 0xFFFF || right > 0xFFFF) return 0;
        constexpr char32_t kNoLigature = 0x200C;
        const int together = WidthOf(left, kNoLigature, right);
        const int apart = WidthOf(left) + WidthOf(right) - WidthOf();
        return Ems(together - apart);
    }

    Coverage Rasterise(char32_t character, float pixelSize, int phase) override {
        const auto dpi = static_cast<unsigned>(std::max(1L, std::lround(pixelSize * kPointsPerInch / kRasterPoints)));
        if (dpi != _dpi && TTF_SetFontSizeDPI(_brush.get(), kRasterPoints, dpi * kPhases, dpi) != 0) return {};
        _dpi = dpi;
        const Metrics metrics = MetricsOf(_brush.get(), character);
        if (metrics.right <= metrics.left) return {};
        // A shaded glyph's palette index is its coverage.
        const SurfacePointer wide{
            TTF_RenderGlyph32_Shaded(_brush.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
        return wide ? Narrow(*wide, metrics, TTF_FontAscent(_brush.get()), phase) : Coverage{};
    }

private:
    static float Ems(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    /// Between two bars, which keep overhanging ink out of the measure.
    template <class... Characters>
    int WidthOf(Characters... characters) const {
        const std::array<Uint16, sizeof...(characters) + 3> text{'|', static_cast<Uint16>(characters)..., '|', 0};
        int width = 0;
        TTF_SizeUNICODE(_ruler.get(), text.data(), &width, nullptr);
        return width;
    }

    Library _library;
    std::string _bytes;
    FontPointer _ruler = Open(_bytes, TTF_HINTING_NONE);
    /// Light hinting puts horizontal strokes on pixel rows and leaves widths as they were measured.
    FontPointer _brush = Open(_bytes, TTF_HINTING_LIGHT);
    unsigned _dpi = 0;
};

}  // namespace

std::unique_ptr<Typeface> OpenTypeface(std::string bytes) {
    return std::make_unique<TrueTypeface>(std::move(bytes));
}

}  // namespace orvenda::platform
