/*
 * Checks that the picture comes out right after the window changes size unannounced or the
 * graphics device loses its textures. The size test watches the share of the picture that is
 * drawn, which is 1 for a whole redraw and less for a partial one. The reset tests list the
 * textures with their sizes and pixel digests, reset the device, and expect the same list after a
 * frame and a render.
 */
#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/assets.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "fakes/window.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

// The cast is unchecked, so the run must have been built with the fake window.
fakes::Window& FakeWindow(driver::Run& run) {
    return static_cast<fakes::Window&>(*run.services.window);
}

// Four bytes a pixel, all of one colour: side 3 gives 9 pixels and 36 bytes. Different sides and
// reds keep the textures apart when they are compared.
platform::Bitmap Plain(int side, std::uint8_t red) {
    platform::Bitmap bitmap{side, side};
    for (int i = 0; i < side * side; ++i) bitmap.pixels.insert(bitmap.pixels.end(), {red, 30, 0, 255});
    return bitmap;
}

using LostPicture = EngineTest;

TEST_F(LostPicture, IsDrawnWholeAfterAChangeOfSizeThatCameWithoutItsEvent) {
    Node& mover = root.AddChild("Mover", place::Centre({}, {50, 50}));
    mover.Add<Image>({.sprite = MakeSprite(Plain(1, 200))});
    Engine& engine = run.GetEngine();
    run.Frame();
    ASSERT_TRUE(engine.Render());
    mover.SetLocalPosition({60, 0});
    ASSERT_TRUE(engine.Render());
    ASSERT_LT(engine.DrawnShare(), 1) << "a small change is drawn in part";

    // Set directly on the window, so no event tells the engine; Render has to notice the new size
    // by itself.
    FakeWindow(run).size = {1280, 720};
    EXPECT_TRUE(engine.Render());
    EXPECT_EQ(engine.DrawnShare(), 1);
    // The frame brings the canvas to its new scale, which gives the next Render something to draw
    // again.
    run.Frame();
    EXPECT_TRUE(engine.Render()) << "again at the canvas's new scale";

    mover.SetLocalPosition({0, 0});
    run.Frame();
    EXPECT_TRUE(engine.Render());
    EXPECT_LT(engine.DrawnShare(), 1) << "the picture drawn whole is kept again";
}

/// Each texture as its size and a digest of its pixels, in order.
std::vector<std::tuple<int, int, size_t>> Textures(const fakes::Window& window) {
    std::vector<std::tuple<int, int, size_t>> textures;
    for (const fakes::Window::Made* made : window.LiveTextures()) {
        // Lost textures are left out, so a list taken after a reset holds just those that were
        // made anew.
        if (made->isLost) continue;
        const std::string_view bytes{reinterpret_cast<const char*>(made->pixels.data()), made->pixels.size()};
        textures.emplace_back(made->size.width, made->size.height, std::hash<std::string_view>{}(bytes));
    }
    // Textures may be made in another order after a reset; sorting makes the lists comparable.
    std::ranges::sort(textures);
    return textures;
}

/// Atlases from their files, glyphs and downloaded pictures, alone and on a sheet.
TEST(DeviceReset, PutsEveryPageBackOnATextureWithItsPixelsAndHasThePictureDrawnWhole) {
    driver::Run run{{.size = {480, 270}, .readsArt = true}};
    fakes::Window& window = FakeWindow(run);
    // Set before the start, so that textures made while starting keep their pixels too.
    window.keepsPixels = true;
    run.Start();
    Node& root = Scenes::Current().Survivors();
    const auto show = [&](Vec2 at, const Sprite& sprite) {
        root.AddChild("Image", place::Centre(at, {100, 100})).Add<Image>({.sprite = sprite});
    };
    show({-600, 0}, Art("kit/chip_red"));
    show({-400, 0}, MakeSprite(Plain(3, 250)));
    // These two are made together and share a sheet, unlike the single picture above.
    const std::vector<Sprite> sheet = MakeSprites({Plain(5, 90), Plain(4, 140)});
    show({-200, 0}, sheet[0]);
    show({0, 0}, sheet[1]);
    root.AddChild("Label", place::Centre({300, 0}, {600, 100})).Add<Text>(TextStyle{.outline = 2}, "Quick fox");
    run.Wait(2);  // What the empty scene does not show is given back.
    run.GetEngine().Render();
    const auto before = Textures(window);
    ASSERT_GE(before.size(), 4U);

    window.ResetDevice();
    run.Frame();
    EXPECT_TRUE(run.GetEngine().Render());
    EXPECT_EQ(run.GetEngine().DrawnShare(), 1);
    EXPECT_EQ(window.lostDraws, 0);
    EXPECT_EQ(Textures(window), before);
    // This count includes lost textures, which the list above skips, so equal numbers show that
    // none of them is still held.
    EXPECT_EQ(window.LiveTextures().size(), before.size()) << "each lost texture is given back";
}

/// A picture whose pixels do not fill its size, by bytes to spare or missing, is put on its sheet filled out with clear
/// pixels, and put back so after a reset.
TEST(DeviceReset, PutsASheetBackWithEachOfItsPicturesFilledOut) {
    for (const int extra : {4, -4}) {
        // A new run for each case, so no texture of the first is counted in the second.
        driver::Run run{{.size = {480, 270}}};
        fakes::Window& window = FakeWindow(run);
        window.keepsPixels = true;
        run.Start();
        platform::Bitmap odd = Plain(2, 200);
        // The picture's 16 bytes become 20 or 12, one pixel too many or too few. The sum is
        // unsigned, and adding -4 wraps round to the right size.
        odd.pixels.resize(odd.pixels.size() + extra, 77);
        const std::vector<Sprite> sheet = MakeSprites({Plain(5, 90), odd});
        // Showing one picture of the sheet keeps the sheet in use through the wait.
        Scenes::Current().Survivors().AddChild("Image", place::Centre({}, {100, 100})).Add<Image>({.sprite = sheet[1]});
        run.Wait(2);
        run.GetEngine().Render();
        const auto before = Textures(window);

        window.ResetDevice();
        run.Frame();
        run.GetEngine().Render();
        EXPECT_EQ(Textures(window), before) << extra << " bytes";
    }
}

}  // namespace
}  // namespace orvenda
