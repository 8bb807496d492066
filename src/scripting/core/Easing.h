#pragma once

#include "platform/core/Maths.h"
#include "platform/tween/Ease.h"

/// The platform's eases as the framework's scripts use them: between two values.
namespace Tessarin::Core::Easing {

using EaseType = Ease;

inline float GetEase(EaseType type, float from, float to, float t) {
    return LerpUnclamped(from, to, Eased(type, t));
}

// One function for each kind, as in `Easing::QuadIn(from, to, t)`.
#define EASING_KIND(Kind)                              \
    inline float Kind(float from, float to, float t) { \
        return GetEase(Ease::Kind, from, to, t);       \
    }
#define EASING_FORMS(Base) \
    EASING_KIND(Base##In) EASING_KIND(Base##Out) EASING_KIND(Base##InOut) EASING_KIND(Base##OutIn)

EASING_KIND(Linear)
EASING_FORMS(Quad)
EASING_FORMS(Cubic)
EASING_FORMS(Quart)
EASING_FORMS(Quint)
EASING_FORMS(Sine)
EASING_FORMS(Expo)
EASING_FORMS(Circ)
EASING_FORMS(Elastic)
EASING_FORMS(Back)
EASING_FORMS(Bounce)

#undef EASING_FORMS
#undef EASING_KIND

}  // namespace Tessarin::Core::Easing
