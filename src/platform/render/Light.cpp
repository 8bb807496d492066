/*
 * Describes a light's fields to content, and keeps the enabled lights and the ambient colour in
 * one per-run record that the static methods share. Lights enter and leave its roster as they are
 * enabled and disabled.
 */
#include "platform/render/Light.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"

namespace {

struct Lighting {
    Roster<Light> lights;
    Color ambient = Color::White();
};
PerRun<Lighting> lighting;

}  // namespace

void Light::Describe(Type<Light>& type) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowDistance", &Light::shadowDistance);
}

Roster<Light>& Light::Running() {
    return lighting->lights;
}

Color Light::AmbientColor() {
    return lighting->ambient;
}

void Light::SetAmbientColor(Color color) {
    lighting->ambient = color;
}
