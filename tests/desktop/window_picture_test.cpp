// What a real window on an X display shows, drawn frame by frame only where the picture changes, against the whole
// picture drawn afresh. Mesa's software OpenGL keeps the picture in the back buffer and copies the changed areas to the
// window, as it does for the players who have no graphics card.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "desktop/x_screen.hpp"
#include "driver/run.hpp"
#include "engine/canvas.hpp"
#include "engine/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// Last, as X's macros would change names above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace orvenda {
namespace {

Sprite Plain(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return MakeSprite({1, 1, {red, green, blue, 255}});
}

/// A picture of a few colours, so that filtering shows where it is drawn to within a pixel.
Sprite Shaded() {
    return MakeSprite({2, 2, {255, 40, 0, 255, 0, 200, 90, 160, 30, 60, 250, 255, 250, 250, 0, 90}});
}

Image& AddImage(Node& parent, Vec2 position, Vec2 size, Image::Setup setup) {
    return parent.AddChild("Image", place::Centre(position, size)).Add<Image>(std::move(setup));
}

struct XWindow {
    Display* display;
    Window id;
};

/// The window that the engine draws in, as its context is current.
XWindow CurrentWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error{"the window is not on X"};
    }
    return {info.info.x11.display, info.info.x11.window};
}

/// What the X server shows in the window.
platform::Bitmap Shown() {
    const auto [display, id] = CurrentWindow();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, id, &attributes);
    const std::unique_ptr<XImage, void (*)(XImage*)> image{
        XGetImage(display, id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap),
        [](XImage* each) { XDestroyImage(each); }};
    if (!image) throw std::runtime_error{"cannot read the window"};
    platform::Bitmap picture{attributes.width, attributes.height};
    picture.pixels.reserve(size_t{4} * picture.width * picture.height);
    // The screen has eight bits a colour.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return mask == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>((pixel & mask) >> __builtin_ctzl(mask));
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            picture.pixels.insert(picture.pixels.end(),
                                  {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                   channel(pixel, image->blue_mask), 255});
        }
    }
    return picture;
}

/// As a window manager would, behind the window's back.
void ResizeFromOutside(platform::PixelSize size) {
    const XWindow window = CurrentWindow();
    XResizeWindow(window.display, window.id, size.width, size.height);
    XSync(window.display, False);
}

/// Where two pictures first differ in colour, or nothing when they are the same; alpha is not shown.
testing::AssertionResult AreAlike(const platform::Bitmap& shown, const platform::Bitmap& whole) {
    if (shown.width != whole.width || shown.height != whole.height) {
        return testing::AssertionFailure() << "shown at " << shown.width << "x" << shown.height << ", drawn at "
                                           << whole.width << "x" << whole.height;
    }
    for (size_t pixel = 0; pixel < shown.pixels.size(); pixel += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (shown.pixels[pixel + channel] == whole.pixels[pixel + channel]) continue;
            const size_t at = pixel / 4;
            return testing::AssertionFailure()
                   << "they differ first at (" << at % shown.width << ", " << at / shown.width << ")";
        }
    }
    return testing::AssertionSuccess();
}

class WindowPicture : public testing::Test {
protected:
    void SetUp() override {
        try {
            screen.emplace(platform::PixelSize{1024, 768});
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no X display: " << error.what();
        }
        setenv("DISPLAY", screen->Display().c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        try {
            run = std::make_unique<driver::Run>(
                driver::RunOptions{.size = {640, 360}, .isSeen = true, .isOnDisplay = true});
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no window: " << error.what();
        }
        if (!run->services.window->ShowsByCopying()) {
            GTEST_SKIP() << "this display's OpenGL does not copy parts of the back buffer to the window";
        }
        run->Start();
    }

    std::optional<XScreen> screen;
    std::unique_ptr<driver::Run> run;
};

TEST_F(WindowPicture, ShowsWhatDrawingInPartDrawsAsTheWholePicture) {
    Node& root = Scenes::Current().Survivors();
    const Sprite shaded = Shaded();
    root.AddChild("Backdrop", place::Fill()).Add<Image>({.sprite = Plain(10, 90, 60)});
    for (int i = 0; i < 6; ++i) AddImage(root, {-700.F + 280 * i, 380}, {200, 120}, {.sprite = Plain(40, 40, 40)});
    Image& mover = AddImage(root, {-800, 0}, {200, 200}, {.sprite = shaded});
    Node& fader = root.AddChild("Fader", place::Centre({450, -300}, {300, 300}));
    auto& group = fader.Add<CanvasGroup>(1.F);
    AddImage(fader, {}, {300, 300}, {.sprite = shaded});
    Node& panel = AddImage(root, {0, -330}, {400, 160}, {.sprite = Plain(220, 200, 30)}).GetNode();
    // A list that scrolls in its frame.
    Node& list = root.AddChild("List", place::Centre({700, 100}, {300, 400}));
    list.Add<Mask>();
    Node& rows = list.AddChild("Rows", place::Centre({}, {300, 2000}));
    for (int i = 0; i < 20; ++i) {
        AddImage(rows, {0, 950.F - 100 * i}, {280, 90}, {.sprite = i % 2 == 0 ? shaded : Plain(30, 30, 200)});
    }
    // A plate whose edges lie between pixels, with something going round under them.
    Image& under = AddImage(root, {-300, -100}, {150, 150}, {.sprite = Plain(0, 200, 200)});
    AddImage(root, {-300, -100}, {602.4F, 402.4F}, {.sprite = Plain(200, 30, 0)});
    Sprite downloaded = MakeSprite({2, 2, std::vector<std::uint8_t>(16, 230)});
    Node& avatar = AddImage(root, {-650, -380}, {180, 180}, {.sprite = downloaded}).GetNode();
    Text& label = root.AddChild("Label", place::Centre({300, 0}, {500, 80})).Add<Text>(TextStyle{.size = 40}, "ab");

    platform::Window& window = *run->services.window;
    int frame = 0;
    const auto move = [&] {
        ++frame;
        mover.GetNode().SetLocalPosition({-800.F + 23.3F * frame, 13.7F * std::sin(frame * 0.4F)});
        under.GetNode().SetLocalPosition(
            {-300 + 301.2F * std::cos(frame * 0.7F), -100 + 201.2F * std::sin(frame * 0.7F)});
    };
    run->Wait(1);
    // Until the window is on the screen, what is copied to it may be lost.
    for (int tries = 0; tries < 100 && !AreAlike(Shown(), run->GetEngine().Screenshot()); ++tries) run->Frame();

    // Each step goes on for a few frames, drawn where they differ, and is then compared: what one frame leaves wrong
    // the next ones may not mend.
    int partFrames = 0;
    const auto step = [&](const char* name, const std::function<void(int)>& act) {
        for (int each = 0; each < 6; ++each) {
            move();
            act(each);
            run->Frame();
            run->GetEngine().Render();
            if (run->GetEngine().DrawnShare() < 1) ++partFrames;
        }
        // What the window shows is read before the whole picture is drawn, which then shows it all.
        const platform::Bitmap shown = Shown();
        EXPECT_TRUE(AreAlike(shown, run->GetEngine().Screenshot())) << "after " << name;
    };
    // In the middle of a step.
    const auto once = [](const std::function<void()>& change) {
        return [change](int each) {
            if (each == 2) change();
        };
    };
    step("moving", [](int) {});
    step("fading", [&](int each) { group.alpha = 0.5F + 0.4F * std::cos(each * 0.9F); });
    step("opening and closing", [&](int each) { panel.SetActive(each % 2 == 1); });
    step("scrolling", [&](int each) { rows.SetLocalPosition({0, 37.3F * each}); });
    step("a resize", once([&] { window.Resize({720, 480}); }));
    step("a resize from outside", once([] { ResizeFromOutside({680, 440}); }));
    step("a page written", once([&] { downloaded->page->Patch(0, 0, {1, 2, {0, 0, 250, 255, 250, 0, 0, 255}}); }));
    step("a new glyph", once([&] { label.SetText("abЖ"); }));
    step("a page gone", once([&] { avatar.Destroy(), downloaded.reset(); }));
    EXPECT_GT(partFrames, 40) << "most frames draw in part, or nothing";
    EXPECT_THAT(run->TakeExceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvenda
