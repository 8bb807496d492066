/*
 * Works out how much of a change is done at a given time. In holds the base curves, Out turns them
 * round, and Eased splits an ease's number into base and shape and joins two halves for the mixed
 * shapes. The split relies on Ease listing four shapes for each base, in the order of the two
 * enums here.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Maths.h"

namespace {

// Both in the order of `Ease`.
enum class Base { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class Shape { In, Out, InOut, OutIn };
constexpr int Shapes = 4;

float Bounces(float y) {
    constexpr float Span = 2.75f;
    const auto arc = [y](float middle, float top) {
        // The arcs meet at height 1, as 7.5625 is 2.75 squared; `top` is the lowest point of an
        // arc.
        return 7.5625f * (y - middle / Span) * (y - middle / Span) + top;
    };
    if (y < 1 / Span) return arc(0, 0);
    if (y < 2 / Span) return arc(1.5f, 0.75f);
    if (y < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float In(Base base, float x) {
    constexpr float ElasticPeriod = 0.3f;
    // The ends are fixed here because not every formula reaches them: Expo would give about 0.001
    // at 0.
    if (x <= 0 || x >= 1) return Clamp01(x);
    switch (base) {
        case Base::Quad: return x * x;
        case Base::Cubic: return x * x * x;
        case Base::Quart: return x * x * x * x;
        case Base::Quint: return x * x * x * x * x;
        case Base::Sine: return 1 - std::cos(x * Pi / 2);
        case Base::Expo: return std::exp2(10 * (x - 1));
        case Base::Circ: return 1 - std::sqrt(1 - x * x);
        case Base::Elastic:
            return -std::exp2(10 * (x - 1)) * std::sin((x - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
        case Base::Back: return x * x * (2.70158f * x - 1.70158f);
        case Base::Bounce: return 1 - Bounces(1 - x);
    }
    return x;
}

float Out(Base base, float x) {
    return 1 - In(base, 1 - x);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease <= Ease::Linear || ease > Ease::BounceOutIn) return t;
    // Linear takes number 0, hence the 1. QuadInOut is 3, so its index 2 gives base 0, Quad, and
    // shape 2, InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto base = static_cast<Base>(index / Shapes);
    switch (static_cast<Shape>(index % Shapes)) {
        case Shape::In: return In(base, t);
        case Shape::Out: return Out(base, t);
        case Shape::InOut: return t < 0.5f ? In(base, 2 * t) / 2 : 0.5f + Out(base, 2 * t - 1) / 2;
        case Shape::OutIn: return t < 0.5f ? Out(base, 2 * t) / 2 : 0.5f + In(base, 2 * t - 1) / 2;
    }
    return t;
}
