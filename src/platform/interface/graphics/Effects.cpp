/*
 * Works out the colour of a shadow and the timing of a shine. A shadow either follows its
 * graphic's colour or keeps a fixed one, and a shine runs on unscaled time.
 */
#include "platform/interface/graphics/Effects.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/interface/graphics/Graphic.h"

void Shadow::Describe(Type<Shadow>& type) {
    type.Field("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor);
    type.Field("distance", &Shadow::distance)
        .Field("darken", &Shadow::darken)
        .Property("sink", &Shadow::sink);
}

// With `darken` at 0.25, a white graphic gives an opaque grey of 0.75. Without a graphic the
// stored colour is used.
Color Shadow::EffectColor() const {
    const Ref<Graphic> graphic = darken > 0 ? Owner()->Get<Graphic>() : nullptr;
    return graphic ? Lerp(graphic->color, Color::Black(), darken).WithAlpha(1) : effectColor;
}

void Shadow::SetEffectColor(Color color) {
    effectColor = color;
    // Otherwise `EffectColor` would go on preferring the graphic's colour.
    darken = 0;
}

void Shine::Describe(Type<Shine>& type) {
    type.Field("duration", &Shine::duration).Field("pause", &Shine::pause);
    type.Field("width", &Shine::width).Field("brightness", &Shine::brightness);
}

// By default a cycle is 1.9 seconds, with `Phase` above 1 after the first 0.7.
void Shine::Animate() {
    elapsed += Time::UnscaledDelta();
    if (elapsed >= duration + pause) elapsed = 0;
}
