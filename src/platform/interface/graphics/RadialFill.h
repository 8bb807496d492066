#pragma once

#include "platform/interface/graphics/Graphic.h"
#include "platform/render/Texture2D.h"

/// A ring in `color` that fills clockwise from the top with `progressColor`.
class RadialFill final : public Graphic {
public:
    static void Describe(Type<RadialFill>& type);

    /// 0 to 1.
    float progress = 0;
    Color progressColor = Color::White();
    /// 0 makes it a disc.
    float thickness = 10;
    /// Drawn in place of the ring, if set.
    Ref<Sprite> sprite;

    void Draw(Drawing& drawing) override;
};
