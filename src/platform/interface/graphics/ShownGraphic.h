#pragma once

#include "platform/interface/Canvas.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/graphics/Graphic.h"

/// A graphic with what the objects above it do to it. Good until the hierarchy next changes.
struct ShownGraphic {
    Graphic* graphic;
    Canvas* canvas;
    /// From its object's space to its canvas's.
    Mat4 toCanvas;
    CanvasGroup::Effect groups;
    /// These two are in the canvas's space. Sinking moves only the picture, so a press cannot slip off.
    std::optional<Rect> clip;
    Vec2 sunk;

    /// Before its own colours.
    float Opacity() const { return groups.alpha * graphic->tint.a; }
    bool IsMasked(Vec2 localPoint) const {
        return clip && !clip->Contains(toCanvas * Vec4(localPoint, 0, 1));
    }
    /// Where a screen point falls on it, if inside its rectangle and its masks.
    std::optional<Vec2> PointUnder(Vec2 screenPoint) const;
};

/// The running graphics of a canvas from the back to the front, without those of the canvases inside it.
std::vector<ShownGraphic> ShownGraphics(Canvas& canvas);
