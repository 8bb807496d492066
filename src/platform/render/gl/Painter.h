#pragma once

#include "platform/render/gl/Device.h"
#include "platform/render/gl/Target.h"

/// Makes the pictures of one run: each camera in turn, then what lies on the screen. It needs a current
/// context for as long as it lives.
class Painter {
public:
    /// Whether the current context draws without a graphics card.
    static bool IsSoftware();

    /// At the size of the screen.
    const Target& Paint();
    Picture::Cost LastCost() const { return cost; }

private:
    void DrawCameras(const Target& target);
    void DrawScreen();

    Device device;
    std::optional<Target> picture;
    std::optional<Target> multisampled;
    std::optional<Target> shadowMap;
    Picture::Cost cost;
};
