/*
 * Registers a graphic's fields, with alpha also as a property, so it can be set without touching
 * the other channels.
 */
#include "platform/interface/graphics/Graphic.h"

#include "platform/content/Type.h"

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    type.Property(
        "alpha", [](const Graphic& graphic) { return graphic.color.a; },
        [](Graphic& graphic, float alpha) { graphic.color.a = alpha; });
}
