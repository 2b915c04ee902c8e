#include "platform/window.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/log.hpp"
#include "platform/window_input.hpp"

namespace orvenda::platform {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kMinWindowSide = 240;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> Own(T* made, void (*destroy)(T*), std::string_view what) {
    if (!made) throw std::runtime_error{fmt::format("cannot make {}: {}", what, SDL_GetError())};
    return {made, destroy};
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value != '\0';
}

/// Left to choose, SDL would fall back on a window that nobody can see. The player's own SDL_VIDEODRIVER holds.
void ChooseVideoDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (IsSet("WAYLAND_DISPLAY") || IsSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error{"no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    }
}

/// Keeps SDL's video running for as long as it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        ChooseVideoDriver(offscreen);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error{fmt::format("no display: {}", SDL_GetError())};
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, const Bitmap& pixels)
        : _texture(Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                         pixels.height),
                       SDL_DestroyTexture, "a texture")) {
        Update(0, 0, pixels);
    }

    void Update(int x, int y, const Bitmap& patch) override {
        if (patch.pixels.empty()) return;  // A texture may be made of a size alone, and be filled patch by patch.
        const SDL_Rect area{x, y, patch.width, patch.height};
        SDL_UpdateTexture(Handle(), &area, patch.pixels.data(), patch.width * kBytesPerPixel);
    }

    SDL_Texture* Handle() const { return _texture.get(); }

private:
    Owned<SDL_Texture> _texture;
};

/// Copies parts of the back buffer to the window, where the display's OpenGL can and the processor draws: the back
/// buffer then keeps the picture, as it is never swapped, and only what has changed travels to the screen. A graphics
/// card shows whole pictures in step with the display instead.
class SubBufferCopier {
public:
    /// Needs the renderer's context to be current, as it is once the renderer is made.
    static std::optional<SubBufferCopier> Find(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string_view{driver} != "x11" || SDL_GetRendererInfo(renderer, &info) != 0 ||
            std::string_view{info.name} != "opengl" || !IsDrawnBySoftware()) {
            return std::nullopt;
        }
        using Pointer = void*;
        const auto currentDisplay = Find<Pointer (*)()>("glXGetCurrentDisplay");
        const auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
        const auto currentContext = Find<Pointer (*)()>("glXGetCurrentContext");
        const auto queryContext = Find<int (*)(Pointer, Pointer, int, int*)>("glXQueryContext");
        const auto extensions = Find<const char* (*)(Pointer, int)>("glXQueryExtensionsString");
        const auto copy = Find<Copy>("glXCopySubBufferMESA");
        if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy) {
            return std::nullopt;
        }
        constexpr int kScreenOfContext = 0x800C;
        Pointer display = currentDisplay();
        int screen = 0;
        if (!display || currentDrawable() == 0 ||
            queryContext(display, currentContext(), kScreenOfContext, &screen) != 0) {
            return std::nullopt;
        }
        const char* names = extensions(display, screen);
        if (!names || std::string_view{names}.find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
            return std::nullopt;
        }
        return SubBufferCopier{copy, display, currentDrawable()};
    }

    /// `area` in window pixels, y down.
    void Show(PixelRect area, int windowHeight) const {
        _copy(_display, _drawable, area.x, windowHeight - area.y - area.height, area.width, area.height);
    }

private:
    using Copy = void (*)(void*, unsigned long, int, int, int, int);

    SubBufferCopier(Copy copy, void* display, unsigned long drawable)
        : _copy(copy), _display(display), _drawable(drawable) {}

    template <class Function>
    static Function Find(const char* name) {
        return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    }

    static bool IsDrawnBySoftware() {
        constexpr unsigned kRendererName = 0x1F01;
        const auto name = Find<const unsigned char* (*)(unsigned)>("glGetString");
        const auto* text = name ? reinterpret_cast<const char*>(name(kRendererName)) : nullptr;
        if (!text) return false;
        const std::string_view renderer{text};
        return std::ranges::any_of(
            std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software"},
            [&](std::string_view kind) { return renderer.find(kind) != std::string_view::npos; });
    }

    Copy _copy;
    void* _display;
    unsigned long _drawable;
};

/// Whether the picture that the window keeps is gone with the event.
bool LosesPicture(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: return true;
                default: return false;
            }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
        case SDL_APP_DIDENTERFOREGROUND: return true;
        default: return false;
    }
}

/// Whether an event that loses the picture waits in the queue, so that no frame is drawn in part before it is taken.
bool IsLossWaiting() {
    constexpr int kMostLooked = 16;
    std::array<SDL_Event, kMostLooked> waiting{};
    const int count = SDL_PeepEvents(waiting.data(), kMostLooked, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    if (std::any_of(waiting.begin(), waiting.begin() + std::clamp(count, 0, kMostLooked), LosesPicture)) return true;
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET) > 0 ||
           SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_APP_DIDENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND) > 0;
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options)
        : _video(options.offscreen),
          _window(Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.width, options.size.height,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      SDL_DestroyWindow, "a window")),
          _renderer(Own(SDL_CreateRenderer(_window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                        SDL_DestroyRenderer, "a renderer")) {
        SDL_SetWindowMinimumSize(_window.get(), kMinWindowSide, kMinWindowSide);
        SDL_ShowWindow(_window.get());  // Only now, as making the renderer may replace the window.
        SDL_StopTextInput();
        if (options.offscreen) {
            DrawOffscreen(options.size);
            _flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        } else {
            _copier = SubBufferCopier::Find(_renderer.get());
        }
        Measure();
        if (!options.offscreen && !_copier) KeepPicture();
    }

    PixelSize Size() const override { return _metrics.pixels; }

    void Resize(PixelSize size) override {
        if (_isOffscreen) {
            DrawOffscreen(size);
        } else {
            SDL_SetWindowSize(_window.get(), ToPoints(size.width), ToPoints(size.height));
        }
        Measure();
    }

    void SetIcon(const Bitmap& icon) override {
        Bitmap copy = icon;  // SDL asks for pixels that it may change.
        const auto surface =
            Own(SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, kBytesPerPixel * 8,
                                                   copy.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                SDL_FreeSurface, "an icon");
        SDL_SetWindowIcon(_window.get(), surface.get());
    }

    void PollInput(std::vector<Input>& inputs) override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_WINDOWEVENT) Measure();
            // The device's textures are gone, the one drawn on among them.
            if (event.type == SDL_RENDER_DEVICE_RESET && _picture) MakePicture(_metrics.pixels);
            if (LosesPicture(event)) _holdsPicture = false;
            std::optional<Input> input = TranslateEvent(event, _metrics);
            if (input && IsNews(*input)) inputs.push_back(std::move(*input));
        }
    }

    void StartTextEntry(PixelRect field) override {
        const SDL_Rect area{ToPoints(field.x), ToPoints(field.y), ToPoints(field.width), ToPoints(field.height)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    void StopTextEntry() override { SDL_StopTextInput(); }

    std::unique_ptr<Texture> CreateTexture(const Bitmap& pixels) override {
        return std::make_unique<SdlTexture>(_renderer.get(), pixels);
    }

    bool HoldsLastPicture() override {
        SDL_PumpEvents();  // A new size is known once the window system's news is pumped, before its event is taken.
        Measure();
        if (_holdsPicture && IsLossWaiting()) _holdsPicture = false;
        return _holdsPicture;
    }

    void Clear() override {
        _holdsPicture = true;
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
    }

    void ClipTo(PixelRect area) override {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(_renderer.get(), &rect);
    }

    void ClearArea(PixelRect area) override {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        ClipTo(area);
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(_renderer.get(), &rect);  // Clearing would ignore the clip.
    }

    void Draw(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        if (indices.empty()) return;
        SDL_Texture* handle = static_cast<const SdlTexture&>(texture).Handle();
        SDL_SetTextureBlendMode(handle, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (Submit(handle, vertices, indices)) return;

        // SDL refuses a whole batch for one texture coordinate that rounding has pushed over the edge.
        std::vector<Vertex> clamped{vertices.begin(), vertices.end()};
        for (Vertex& vertex : clamped) {
            vertex.u = std::clamp(vertex.u, 0.F, 1.F);
            vertex.v = std::clamp(vertex.v, 0.F, 1.F);
        }
        if (!Submit(handle, clamped, indices) && !std::exchange(_hasReportedFailure, true)) {
            log::Error(fmt::format("Cannot draw: {}", SDL_GetError()));
        }
    }

    Bitmap ReadPixels() override {
        const auto [width, height] = Size();
        Bitmap picture{width, height, std::vector<std::uint8_t>(size_t{kBytesPerPixel} * width * height)};
        if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                 width * kBytesPerPixel) != 0) {
            throw std::runtime_error{fmt::format("cannot read the picture: {}", SDL_GetError())};
        }
        return picture;
    }

    void Present() override {
        const auto [width, height] = Size();
        const PixelRect whole{0, 0, width, height};
        Present({&whole, 1});
    }

    bool ShowsByCopying() const override { return _copier.has_value(); }

    void Present(std::span<const PixelRect> changed) override {
        if (_isOffscreen) {
            SDL_RenderFlush(_renderer.get());
            if (_flush) _flush();  // Has the picture drawn, as showing it would, rather than drawn over unseen.
        } else if (_copier) {
            SDL_RenderFlush(_renderer.get());
            for (const PixelRect& area : changed) _copier->Show(area, Size().height);
        } else {
            SDL_RenderSetClipRect(_renderer.get(), nullptr);
            SDL_SetRenderTarget(_renderer.get(), nullptr);
            SDL_RenderCopy(_renderer.get(), _picture.get(), nullptr, nullptr);
            SDL_RenderPresent(_renderer.get());
            SDL_SetRenderTarget(_renderer.get(), _picture.get());
        }
    }

private:
    /// A window without a display cannot change its size, but a texture can stand in for it.
    void DrawOffscreen(PixelSize size) {
        _isOffscreen = true;
        MakePicture(size);
    }

    /// Where the window's own buffers may lose what they hold at each showing, a texture keeps the picture.
    void KeepPicture() { MakePicture(_metrics.pixels); }

    void MakePicture(PixelSize size) {
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        _picture = Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                         std::max(size.width, 1), std::max(size.height, 1)),
                       SDL_DestroyTexture, "a surface to draw on");
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(_renderer.get(), _picture.get());
        _holdsPicture = false;
    }

    void Measure() {
        PixelSize& pixels = _metrics.pixels;
        if (_isOffscreen) {
            SDL_GetRendererOutputSize(_renderer.get(), &pixels.width, &pixels.height);
            return;
        }
        const PixelSize before = pixels;
        SDL_GetWindowSizeInPixels(_window.get(), &pixels.width, &pixels.height);
        int pointsWide = 0;
        SDL_GetWindowSize(_window.get(), &pointsWide, nullptr);
        if (pointsWide > 0 && pixels.width > 0) {
            _metrics.pixelsPerPoint = static_cast<float>(pixels.width) / static_cast<float>(pointsWide);
        }
        // A new size loses the picture, which is then drawn whole. The back buffer takes the new size only when it is
        // swapped, and until then must not be copied from in the new size.
        if (pixels == before) return;
        _holdsPicture = false;
        if (_picture) {
            KeepPicture();
        } else if (_copier) {
            SDL_RenderPresent(_renderer.get());
        }
    }

    int ToPoints(int pixels) const { return static_cast<int>(static_cast<float>(pixels) / _metrics.pixelsPerPoint); }

    /// Notes pauses and resumptions, and weeds out repeats: SDL also reports a window restored from being maximised.
    bool IsNews(const Input& input) {
        const auto* event = std::get_if<WindowEvent>(&input);
        if (!event || (*event != WindowEvent::Paused && *event != WindowEvent::Resumed)) return true;
        const bool pauses = *event == WindowEvent::Paused;
        return std::exchange(_isPaused, pauses) != pauses;
    }

    bool Submit(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = vertices.front();
        return SDL_RenderGeometryRaw(_renderer.get(), texture, &first.x, kStride,
                                     reinterpret_cast<const SDL_Color*>(&first.r), kStride, &first.u, kStride,
                                     static_cast<int>(vertices.size()), indices.data(),
                                     static_cast<int>(indices.size()), sizeof(int)) == 0;
    }

    Video _video;
    Owned<SDL_Window> _window;
    Owned<SDL_Renderer> _renderer;
    /// What is drawn on, when it is not the window's back buffer.
    Owned<SDL_Texture> _picture{nullptr, SDL_DestroyTexture};
    std::optional<SubBufferCopier> _copier;
    void (*_flush)() = nullptr;
    bool _isOffscreen = false;
    WindowMetrics _metrics;
    bool _isPaused = false;
    bool _holdsPicture = false;  ///< What is drawn on holds the last picture drawn.
    bool _hasReportedFailure = false;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
    return std::make_unique<SdlWindow>(options);
}

}  // namespace orvenda::platform
