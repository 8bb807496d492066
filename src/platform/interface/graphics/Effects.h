#pragma once

#include "platform/core/Color.h"
#include "platform/interface/Widget.h"

/// Draws the graphic beside it a second time, underneath and offset. On a control it is the lip that the face
/// sinks onto when pressed.
class Shadow final : public Component {
public:
    static void Describe(Type<Shadow>& type);

    Vec2 distance{0, -4};
    /// 0 to 1: how far the graphic and its children have moved onto the shadow.
    float sink = 0;

    Color EffectColor() const;
    /// From then on it no longer follows the graphic's colour.
    void SetEffectColor(Color color);

private:
    Color effectColor{0, 0, 0, 0.3f};
    /// Above 0, its colour is the graphic's own, blended this far towards black.
    float darken = 0;
};

/// While enabled, sweeps a band of light over the graphic beside it again and again.
class Shine final : public Widget {
public:
    static void Describe(Type<Shine>& type);

    /// Seconds of one sweep, and between two.
    float duration = 0.7f;
    float pause = 1.2f;
    float width = 36;
    float brightness = 0.45f;

    /// 0 to 1 during a sweep, and more between sweeps.
    float Phase() const { return duration > 0 ? elapsed / duration : 2; }

    void WhenEnabled() override { elapsed = 0; }
    void Animate() override;

private:
    float elapsed = 0;
};

/// What lies below its object is neither drawn nor hit outside the object's rectangle.
class RectMask final : public Widget {};
