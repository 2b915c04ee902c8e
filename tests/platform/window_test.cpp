/*
 * Checks picture decoding, the real window and the translation of its input without needing a
 * display. Pictures are encoded and decoded in memory, and windows are opened offscreen, drawn to
 * and read back pixel by pixel. Window events are pushed into SDL's own queue and come out through
 * PollInput, so a test first polls away whatever opening the window has queued. Pointer and key
 * events skip the window and go straight to the translating function.
 */
#include "platform/window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/files.hpp"
#include "platform/window_input.hpp"
#include "support/temporary_folder.hpp"

namespace orvenda::platform {
namespace {

using testing::ElementsAre;

// Pixels lie row by row, four bytes each. In a picture 5 wide, the pixel at (4, 8) starts at byte
// (8 * 5 + 4) * 4 = 176. The row is widened before it is multiplied, so the offset is not computed
// in int.
std::vector<int> PixelOf(const Bitmap& bitmap, int x, int y) {
    const auto first = bitmap.pixels.begin() + (std::ptrdiff_t{y} * bitmap.width + x) * 4;
    return {first, first + 4};
}

TEST(Pictures, PngSurvivesARoundTripAndBadBytesAreRefused) {
    Bitmap original{5, 3};
    // The squares wrap at 256, so 16 * 16 is stored as 0. The alpha bytes vary as well, which
    // means that partly transparent pixels must come back unchanged too.
    for (int i = 0; i < 5 * 3 * 4; ++i) original.pixels.push_back(static_cast<std::uint8_t>(i * i));
    const std::string png = EncodePng(original);
    EXPECT_EQ(DecodePicture(png).value().pixels, original.pixels);
    // The picture measures 5 by 3, so both sides exceed a limit of 2.
    EXPECT_FALSE(DecodePicture(png, 2));
    // 0 is no data, 8 is the PNG signature alone, 20 stops inside the header chunk, and 45 stops
    // after it but before the picture is complete.
    for (const size_t length : {0, 8, 20, 45}) EXPECT_FALSE(DecodePicture(png.substr(0, length))) << length;
    std::string damaged = png;
    // Flips a single bit. PNG chunks carry checksums, so even this must be noticed.
    damaged[png.size() / 2] ^= 1;
    EXPECT_FALSE(DecodePicture(damaged));
    EXPECT_FALSE(DecodePicture("<svg width='1' height='1'/>"));
}

TEST(Pictures, JpegIsReadWithinItsLimit) {
    const TemporaryFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 9, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(surface, (folder / "black.jpg").c_str(), 90);
    SDL_FreeSurface(surface);
    const std::string jpeg = ReadFile(folder / "black.jpg").value();
    // SDL fills a new surface with zeros, hence black. JPEG has no alpha, so it is read as fully
    // opaque. The longer side is 9, which a limit of 9 still admits and 8 does not.
    EXPECT_THAT(PixelOf(DecodePicture(jpeg, 9).value(), 4, 8), ElementsAre(0, 0, 0, 255));
    EXPECT_FALSE(DecodePicture(jpeg, 8));
    EXPECT_FALSE(DecodePicture(jpeg.substr(0, 30)));
}

TEST(RealWindow, DrawsTintedTrianglesWithoutADisplayAtAnySize) {
    const auto window = OpenWindow({.size = {300, 300}, .offscreen = true});
    window->Resize({400, 320});
    // One white pixel leaves the colours of the vertices as they are.
    const auto texture = window->CreateTexture({1, 1, {255, 255, 255, 255}});
    const auto fillTop = [&](std::uint8_t red, std::uint8_t green, Blend blend) {
        // The long edge runs from (800, 0) to (0, 200). At (399, 5) the sum 399/800 + 5/200 is
        // about 0.52, below 1 and so inside; (399, 319) lies under the triangle. Both points are
        // also outside the first size of 300 by 300, so they exist only if the resize took effect.
        const Vertex corners[]{{0, 0, red, green, 0, 255, 0, 0},
                               {800, 0, red, green, 0, 255, 1.0001F, 0},
                               {0, 200, red, green, 0, 255, 0, 1}};
        const int indices[]{0, 1, 2};
        window->Draw(*texture, blend, corners, indices);
    };
    window->Clear();
    fillTop(255, 0, Blend::Normal);
    // Added to the red already there, the green gives yellow; a normal blend would have left pure
    // green.
    fillTop(0, 255, Blend::Additive);
    const Bitmap picture = window->ReadPixels();
    EXPECT_THAT(PixelOf(picture, 399, 5), ElementsAre(255, 255, 0, 255));
    EXPECT_THAT(PixelOf(picture, 399, 319), ElementsAre(0, 0, 0, 255));
}

TEST(RealWindow, HoldsItsPictureUntilTheNextClearAfterAResizeOrAnEventThatLosesIt) {
    const auto window = OpenWindow({.size = {300, 300}, .offscreen = true});
    std::vector<Input> inputs;
    window->PollInput(inputs);
    EXPECT_FALSE(window->HoldsLastPicture()) << "nothing is drawn yet";
    const auto draw = [&] {
        window->Clear();
        window->Present();
        return window->HoldsLastPicture();
    };
    EXPECT_TRUE(draw());
    window->Resize({320, 300});
    EXPECT_FALSE(window->HoldsLastPicture());

    for (const SDL_Event& loss :
         {SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}},
          SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
          SDL_Event{.type = SDL_RENDER_TARGETS_RESET}, SDL_Event{.type = SDL_RENDER_DEVICE_RESET}}) {
        // The picture counts as lost both while the event still waits in the queue and after it
        // has been taken, so a caller may ask before or after polling.
        for (const bool isTaken : {false, true}) {
            ASSERT_TRUE(draw());
            SDL_Event pushed = loss;
            SDL_PushEvent(&pushed);
            inputs.clear();
            if (isTaken) window->PollInput(inputs);
            EXPECT_FALSE(window->HoldsLastPicture()) << loss.type << (isTaken ? ", taken" : ", waiting");
            // Empties the queue in the rounds that left the event waiting, or it would spoil the
            // next round's draw().
            window->PollInput(inputs);
        }
    }
    // The list is cleared each round, so this is what the last one gave: a device reset, reported
    // once as lost textures.
    EXPECT_THAT(inputs, ElementsAre(testing::VariantWith<WindowEvent>(WindowEvent::TexturesLost)));
    EXPECT_TRUE(draw()) << "on a new surface";
}

TEST(RealWindow, ResumesOnlyAfterAPause) {
    const auto window = OpenWindow({.size = {300, 300}, .offscreen = true});
    std::vector<Input> inputs;
    window->PollInput(inputs);
    inputs.clear();
    // The first restore follows no pause and must give nothing. Minimizing then pauses, and
    // maximizing resumes just as restoring would.
    for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }
    window->PollInput(inputs);
    using testing::VariantWith;
    EXPECT_THAT(inputs, ElementsAre(VariantWith<WindowEvent>(WindowEvent::Paused),
                                    VariantWith<WindowEvent>(WindowEvent::Resumed)));
}

TEST(WindowInput, PointersComeInPixelsAndShortcutsWorkInCyrillic) {
    const WindowMetrics dense{.pixels = {2000, 1000}, .pixelsPerPoint = 2};
    const auto pointer = [&](const SDL_Event& event) {
        const auto input = std::get<PointerInput>(TranslateEvent(event, dense).value());
        return std::tuple{input.x, input.y, input.isTouch};
    };
    // Mouse positions come in points and are doubled here, 10 and 20 becoming 20 and 40. Finger
    // positions are fractions of the window: 0.5 of 2000 is 1000 and 0.25 of 1000 is 250.
    EXPECT_EQ(pointer({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}}), std::tuple(20, 40, false));
    EXPECT_EQ(pointer({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5, .y = 0.25}}), std::tuple(1000, 250, true));
    EXPECT_FALSE(TranslateEvent({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, dense));

    // The key's position is that of V while its symbol is a Cyrillic letter, so the shortcut has
    // to be recognized by the scancode.
    const SDL_Event paste{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_V, U'ж', KMOD_LCTRL}}};
    EXPECT_EQ(std::get<KeyInput>(TranslateEvent(paste, dense).value()).key, Key::Paste);
}

}  // namespace
}  // namespace orvenda::platform
