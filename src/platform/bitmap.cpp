/*
 * Turns PNG and JPEG bytes into RGBA pixels, writes pixels as PNG, and shrinks pictures. Decoding
 * first reads the claimed size from the header and refuses what is too large, then tries a fast
 * path for the exact form that `EncodePng` writes, and leaves the rest to SDL_image. The encoder
 * and the fast path share `PngOpening` and `AppendChunk`, so a change to the written form changes
 * what the fast path accepts; files in an older form still decode by the slower way. Shrinking
 * averages square blocks of pixels and is independent of both.
 */
#include "platform/bitmap.hpp"

#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace orvenda::platform {
namespace {

using namespace std::string_view_literals;

constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr auto kJpegSignature = "\xFF\xD8\xFF"sv;
constexpr int kBytesPerPixel = 4;
constexpr std::uint8_t kFilterUp = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Zeros stand for a size that could not be found, which `DecodePicture` refuses.
struct Dimensions {
    std::uint32_t width = 0, height = 0;
};

/// The big-endian number in `count` bytes at `offset`; bytes past the end count as zero.
std::uint32_t NumberAt(std::string_view bytes, size_t offset, size_t count) {
    std::uint32_t number = 0;
    for (size_t i = offset; i < offset + count; ++i) {
        number = number << 8U | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    }
    return number;
}

Dimensions PngDimensions(std::string_view bytes) {
    // The signature takes 8 bytes, and the first chunk's length and type 4 each, so the width is
    // at 16, the height at 20, and both end at 24.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
    return {NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4)};
}

/// Walks the segments up to the frame header. Anything irregular on the way ends the search, because the decoder
/// might read it differently and find another header.
Dimensions JpegDimensions(std::string_view bytes) {
    // Skips the two bytes that start every JPEG. Past the end `NumberAt` gives 0, not 0xFF, so a
    // truncated file ends the loop.
    size_t at = 2;
    while (NumberAt(bytes, at, 1) == 0xFF) {
        const std::uint32_t marker = NumberAt(bytes, at + 1, 1);
        // A marker may be preceded by any number of 0xFF fill bytes, so move on by one and look
        // again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The markers 0xD0 to 0xDA end the search: restarts, start and end of image have no
        // length, and after the start of a scan it is too late for a frame header.
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xDA);
        const std::uint32_t length = NumberAt(bytes, at + 2, 2);
        if (!hasLength || length < 2) break;
        // 0xC4 and 0xCC lie among the frame markers but introduce coding tables.
        const bool isFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xCC;
        // After the marker come two bytes of length and one of precision, then the height and only
        // then the width.
        if (isFrame) return {NumberAt(bytes, at + 7, 2), NumberAt(bytes, at + 5, 2)};
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return {};
}

void AppendNumber(std::string& bytes, size_t number) {
    for (const unsigned shift : {24U, 16U, 8U, 0U}) bytes += static_cast<char>(number >> shift);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendNumber(png, data.size());
    // The checksum covers the type and the data but not the length, so it starts here.
    const size_t start = png.size();
    png.append(type).append(data);
    AppendNumber(png, libdeflate_crc32(0, &png[start], png.size() - start));
}

/// Each row as its difference from the row above, which turns gradients into runs.
std::vector<std::uint8_t> FilterRows(const Bitmap& bitmap) {
    const size_t stride = static_cast<size_t>(bitmap.width) * kBytesPerPixel;
    // The first row has none above it, and PNG counts the missing one as zeros.
    const std::vector<std::uint8_t> blankRow(stride);
    std::vector<std::uint8_t> filtered((stride + 1) * bitmap.height);
    std::uint8_t* out = filtered.data();
    const std::uint8_t* above = blankRow.data();
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.pixels.data() + stride * y;
        *out++ = kFilterUp;
        // Differences wrap at 256: 4 below 250 is stored as 10, and `AddRow` gets 250 + 10 = 260,
        // which wraps back to 4.
        for (size_t i = 0; i < stride; ++i) *out++ = static_cast<std::uint8_t>(row[i] - above[i]);
        above = row;
    }
    return filtered;
}

std::string Compress(const std::vector<std::uint8_t>& bytes) {
    constexpr int kFastestLevel = 1;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor{
        libdeflate_alloc_compressor(kFastestLevel), libdeflate_free_compressor};
    if (!compressor) throw std::bad_alloc{};
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    // The bound is enough for any input of this length, so the call cannot run out of room; the
    // string is then cut to what was used.
    packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

/// All that comes before the pixels.
std::string PngOpening(Dimensions size) {
    // The `sv` suffix keeps the zero bytes; as a plain C string the text would end at the first of
    // them.
    constexpr auto kEightBitRgba = "\x08\x06\0\0\0"sv;
    std::string header;
    AppendNumber(header, size.width);
    AppendNumber(header, size.height);
    header += kEightBitRgba;

    std::string png{kPngSignature};
    AppendChunk(png, "IHDR", header);
    return png;
}

void AddRow(std::uint8_t* row, const std::uint8_t* above, size_t length) {
    using Block [[gnu::vector_size(16)]] = std::uint8_t;
    size_t i = 0;
    // Adds 16 bytes at a time, each wrapping on its own. `memcpy` is used because rows need not be
    // aligned. For a row of 20 bytes, one block is followed by 4 single steps.
    for (Block sum, term; i + sizeof(Block) <= length; i += sizeof(Block)) {
        std::memcpy(&sum, row + i, sizeof sum);
        std::memcpy(&term, above + i, sizeof term);
        sum += term;
        std::memcpy(row + i, &sum, sizeof sum);
    }
    for (; i < length; ++i) row[i] += above[i];
}

/// Undoes `EncodePng`, which wrote the atlases, in a third of the general decoder's time and half of its memory.
/// Gives nothing for a file of any other form.
std::optional<Bitmap> DecodeOwnPng(std::string_view bytes, Dimensions size) {
    constexpr size_t kChunkHead = 8;
    const std::string opening = PngOpening(size);
    // Comparing the whole opening settles the signature, size, pixel format and header checksum at
    // once.
    if (!bytes.starts_with(opening) || bytes.size() < opening.size() + kChunkHead) return std::nullopt;
    // `substr` cuts a length that runs past the end, and the size check below then fails.
    const std::string_view packed = bytes.substr(opening.size() + kChunkHead, NumberAt(bytes, opening.size(), 4));
    std::string closing;
    AppendChunk(closing, "IEND", "");
    const size_t wholeSize = opening.size() + kChunkHead + packed.size() + sizeof(std::uint32_t) + closing.size();
    // An exact total means one data chunk with nothing before or after it: 33 bytes of opening, 8
    // of chunk head, the data, 4 of checksum and 12 of closing.
    if (bytes.size() != wholeSize || !bytes.ends_with(closing)) return std::nullopt;

    const size_t stride = size_t{size.width} * kBytesPerPixel;
    std::vector<std::uint8_t> pixels((stride + 1) * size.height);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor{
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
    // With a null pointer for the output size, libdeflate succeeds only if the data fills the
    // buffer exactly, so no row is left unwritten.
    if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), packed.data(), packed.size(), pixels.data(),
                                                    pixels.size(), nullptr) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }
    for (size_t y = 0; y < size.height; ++y) {
        const std::uint8_t* filtered = &pixels[(stride + 1) * y];
        if (*filtered != kFilterUp) return std::nullopt;
        std::uint8_t* row = &pixels[stride * y];
        // Rows are packed in place, dropping the filter bytes. At width 2 the stride is 8, and row
        // 1 moves from byte 10 to 8. The ranges overlap, hence `memmove`; the target never reaches
        // the next filtered row.
        std::memmove(row, filtered + 1, stride);
        // The row above is already restored and packed, so the rows must be handled from the top
        // down.
        if (y > 0) AddRow(row, row - stride, stride);
    }
    pixels.resize(stride * size.height);
    return Bitmap{static_cast<int>(size.width), static_cast<int>(size.height), std::move(pixels)};
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes, int maxSide) {
    const bool isPng = bytes.starts_with(kPngSignature);
    // The upper limit is there because SDL takes the size as an `int`.
    if ((!isPng && !bytes.starts_with(kJpegSignature)) || bytes.size() > INT_MAX) return std::nullopt;
    // The 64-bit parameter keeps a claimed side above `INT_MAX` positive, so that it fails the
    // upper limit.
    const auto fits = [maxSide](std::int64_t side) { return side > 0 && side <= maxSide; };
    const Dimensions claimed = isPng ? PngDimensions(bytes) : JpegDimensions(bytes);
    if (!fits(claimed.width) || !fits(claimed.height)) return std::nullopt;
    // A refusal here is no error: the general decoder below gets the same bytes.
    if (auto own = DecodeOwnPng(bytes, claimed)) return own;

    static std::once_flag decodersReady;
    std::call_once(decodersReady, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    Surface surface{isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface};
    // Closes only the stream; the bytes still belong to the caller.
    SDL_RWclose(stream);
    // A colour key marks clear pixels outside the alpha channel, so even a surface already in the
    // right format is converted, to bring them into the alpha.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap{.width = surface->w, .height = surface->h};
    const size_t stride = static_cast<size_t>(bitmap.width) * kBytesPerPixel;
    bitmap.pixels.reserve(stride * bitmap.height);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // `pitch` may be more than the stride, because SDL may pad its rows, so they are copied one by
    // one.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + stride);
    }
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string png = PngOpening({static_cast<std::uint32_t>(bitmap.width), static_cast<std::uint32_t>(bitmap.height)});
    AppendChunk(png, "IDAT", Compress(FilterRows(bitmap)));
    AppendChunk(png, "IEND", "");
    return png;
}

Bitmap FitWithin(Bitmap picture, int maxSide) {
    const int longest = std::max(picture.width, picture.height);
    const size_t pixelCount = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    // A picture whose pixels do not match its size is also returned as it is, because the loops
    // below index by that size.
    if (maxSide <= 0 || longest <= maxSide || picture.pixels.size() != pixelCount * kBytesPerPixel) return picture;

    // Rounded up: for 5000 and a `maxSide` of 2048 the factor is 3. The sides round up too, so
    // 5000 becomes 1667, and the last block covers only 2 pixels.
    const int factor = (longest + maxSide - 1) / maxSide;
    Bitmap small{.width = (picture.width + factor - 1) / factor, .height = (picture.height + factor - 1) / factor};
    small.pixels.resize(static_cast<size_t>(small.width) * small.height * kBytesPerPixel);
    std::uint8_t* out = small.pixels.data();
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x, out += kBytesPerPixel) {
            // Colours are weighed by their alpha, so that clear pixels lend the edges none of their colour.
            std::array<std::uint64_t, kBytesPerPixel> sums{};
            std::uint64_t count = 0;
            for (int fromY = y * factor; fromY < std::min((y + 1) * factor, picture.height); ++fromY) {
                for (int fromX = x * factor; fromX < std::min((x + 1) * factor, picture.width); ++fromX, ++count) {
                    const std::uint8_t* pixel =
                        &picture.pixels[(static_cast<size_t>(fromY) * picture.width + fromX) * kBytesPerPixel];
                    for (size_t c = 0; c < 3; ++c) sums[c] += std::uint64_t{pixel[c]} * pixel[3];
                    sums[3] += pixel[3];
                }
            }
            // An opaque pixel of red 255 and a clear black one give red 255 * 255 / 255 = 255, not
            // a darker 127. A wholly clear block has no weight to divide by and becomes black.
            for (size_t c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sums[3] ? sums[c] / sums[3] : 0);
            // The mean alpha, rounded to nearest: 255 and 0 give (255 + 1) / 2 = 128. `count` is
            // at least 1, since each block starts inside the picture.
            out[3] = static_cast<std::uint8_t>((sums[3] + count / 2) / count);
        }
    }
    return small;
}

}  // namespace orvenda::platform
