#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Layers.h"

/// Kept for scripts to set and read; there is one way of drawing.
DESCRIBED_ENUM(RenderingPath, UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredLighting = 2,
               DeferredShading = 3);

/// Looks along its object's forward and fills the screen. Viewport points run from (0, 0) at the bottom left
/// to (1, 1), screen points are pixels, and the z of either is the distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera tagged "MainCamera", else the one that draws first; none if no camera runs.
    static Ref<Camera> Main();
    /// The running cameras in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    /// From bottom to top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that it sees.
    float orthographicSize = 5;
    /// On a screen narrower than 9:16 it sees more above and below, rather than less at the sides.
    bool keepWidth = true;
    float nearClip = 0.3f;
    float farClip = 500;
    /// A higher one draws later.
    float depth = 0;
    LayerMask cullingMask;
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;

    /// Without a sky, what earlier cameras drew shows behind.
    bool drawsSky = true;
    /// At the top of the screen, and from its middle down.
    Color skyTop{0.33f, 0.66f, 1};
    Color skyBottom{0.78f, 0.91f, 1};
    /// Things fade towards `skyBottom` between these distances; not at all if the two are equal.
    Vec2 haze{30, 160};
    /// The light that reaches everything, from above and from below.
    Color ambientSky{0.70f, 0.75f, 0.88f};
    Color ambientGround{0.70f, 0.63f, 0.60f};

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// A ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Half the width and height of what it sees at that distance.
    Vec2 HalfViewAt(float distance) const;

    void WhenEnabled() override;
    void WhenDisabled() override;
};
