#pragma once

#include "platform/interface/graphics/Graphic.h"
#include "platform/render/Texture2D.h"

DESCRIBED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

/// A sprite or, with none, a plain panel with smooth rounded corners.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    Ref<Sprite> overrideSprite;
    /// A sprite with a border is sliced instead.
    bool preserveAspect = true;

    /// A panel's corner radius; at most half its shorter side is used.
    float radius = 0;
    /// A rim inside a panel's edge.
    float outline = 0;
    Color outlineColor = Color::White();
    /// Multiplies `color` at the bottom edge, fading to nothing at the top.
    Color gradient = Color::White();
    /// How far a panel's edge is blurred, for glows and soft shadows.
    float softness = 0;

    /// The part that is drawn, 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: left, right. Vertical: bottom, top. Radial90: the corners clockwise from the bottom left.
    /// Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void Draw(Drawing& drawing) override;
};
