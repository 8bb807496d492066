#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Roster.h"

DESCRIBED_ENUM(LightType, Sun, Point, Spot);

/// A sun or a spot shines along its object's forward. One sun counts, the one enabled last, and only it casts
/// shadows; of the others, the four nearest to the camera.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);
    static Roster<Light>& Running();

    /// Multiplies every camera's ambient light. White at the start of a run.
    static Color AmbientColor();
    static void SetAmbientColor(Color color);

    LightType type = LightType::Sun;
    Color color{1, 0.95f, 0.84f};
    float intensity = 1;
    float range = 10;
    /// The whole width of a spot's cone, in degrees.
    float spotAngle = 30;
    bool shadows = true;
    /// How deep into the view shadows reach, from the nearest thing that casts one. Less is sharper.
    float shadowDistance = 40;

    void WhenEnabled() override { Running().Add(this); }
    void WhenDisabled() override { Running().Remove(this); }
};
