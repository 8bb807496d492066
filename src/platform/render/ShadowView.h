#pragma once

#include "platform/core/Geometry.h"

class Camera;
class Light;

/// How the sun looks at the part of a scene in which a camera can see shadows.
struct ShadowView {
    /// `seen` holds what the camera sees, and `casters` all that casts a shadow. The view only grows in steps
    /// and moves by whole texels, so shadows keep still under a moving camera.
    static ShadowView Fit(const Camera& camera, const Light& sun, const Bounds& seen, const Bounds& casters,
                          int texels);

    Mat4 worldToClip;
    /// The longer side of a texel, in the world.
    float texelSize = 0;
};
