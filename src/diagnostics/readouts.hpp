#pragma once

#include "diagnostics/hud_widget.hpp"

/// The widgets that show one figure each.
namespace orvenda {

class Button;
class Text;

/// A readout that is refreshed as it opens and then twice a second.
class PeriodicWidget : public HUDWidget {
private:
    virtual void Refresh() = 0;
    void OnEnable() final { StartRoutine(RefreshForever()); }
    Routine RefreshForever();
};

/// The mean frame rate since the last refresh: green from 30 up, red above 10, else yellow. It is empty until a frame
/// has been counted.
class FpsWidget final : public PeriodicWidget {
public:
    struct Refs {
        Ref<Text> fpsText;
    };

    explicit FpsWidget(Refs refs) : _refs{refs} {}

private:
    void Draw() override;
    void Refresh() override;

    Refs _refs;
    float _accum = 0;
    int _frames = 0;
};

/// The process's resident size in whole megabytes.
class MemoryWidget final : public PeriodicWidget {
public:
    struct Refs {
        Ref<Text> memoryText;
    };

    explicit MemoryWidget(Refs refs) : _refs{refs} {}

private:
    void Refresh() override;

    Refs _refs;
};

/// The allocator's bytes in use, in whole megabytes. A tap returns free memory to the system.
class HeapWidget final : public PeriodicWidget {
public:
    struct Refs {
        Ref<Text> heapText;
        Ref<Button> bodyBtn;
    };

    explicit HeapWidget(Refs refs) : _refs{refs} {}

private:
    void Initialize() override;
    void Refresh() override;

    Refs _refs;
};

/// The window's width and height in pixels.
class ScreenInfoWidget final : public HUDWidget {
public:
    struct Refs {
        Ref<Text> horizontalText;
        Ref<Text> verticalText;
    };

    explicit ScreenInfoWidget(Refs refs) : _refs{refs} {}

private:
    void Draw() override;

    Refs _refs;
};

}  // namespace orvenda
