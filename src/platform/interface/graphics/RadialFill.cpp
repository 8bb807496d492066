/*
 * Draws the same ring twice, in two colours, each time cut to its own share of the turn. The
 * shares do not overlap, so translucent colours do not mix.
 */
#include "platform/interface/graphics/RadialFill.h"

#include "platform/content/Type.h"
#include "platform/interface/graphics/Drawing.h"

void RadialFill::Describe(Type<RadialFill>& type) {
    type.Field("progress", &RadialFill::progress).Field("progressColor", &RadialFill::progressColor);
    type.Field("thickness", &RadialFill::thickness).Field("sprite", &RadialFill::sprite);
}

void RadialFill::Draw(Drawing& drawing) {
    const Rect rect = GetRect().LocalRect();
    const float blur = drawing.Pixel() / 2;
    const auto ring = [&](Color ink) {
        if (sprite) return drawing.Quad(rect, ink, sprite);
        std::vector<Drawing::Contour> contours = {{-blur, ink.WithAlpha(0)}, {blur, ink}};
        // The transparent last contour leaves the hole open; without it the disc is filled.
        if (thickness > 0)
            contours.insert(contours.end(), {{thickness - blur, ink}, {thickness + blur, ink.WithAlpha(0)}});
        // The width is more than `Rounded` allows, so it uses half the shorter side, which makes a
        // square a circle.
        drawing.Rounded(rect, rect.Width(), contours);
    };
    // A progress of 0.25 gives `progressColor` 0 to 90 degrees and `color` the other 270.
    const float sweep = 360 * Clamp01(progress);
    drawing.WithinSector(rect, rect.Center(), sweep, 360 - sweep, [&] { ring(color); });
    drawing.WithinSector(rect, rect.Center(), 0, sweep, [&] { ring(progressColor); });
}
