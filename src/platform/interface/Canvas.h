#pragma once

#include "platform/core/Enum.h"
#include "platform/interface/RectTransform.h"
#include "platform/render/Drawable.h"

DESCRIBED_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// Shows the graphics below it, parents under children, and lets the pointer reach them. On an overlay, world
/// positions are screen pixels. A canvas inside another only gives its part a `sortingOrder` of its own.
class Canvas final : public Drawable {
public:
    static void Describe(Type<Canvas>& type);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// None stands for the main camera.
    Ref<Camera> worldCamera;
    /// How far in front of its camera a `ScreenSpaceCamera` canvas stands.
    float planeDistance = 1;
    /// Higher ones cover lower ones; of equals, the one enabled last is on top.
    int sortingOrder = 0;

    /// The running canvases, from the back to the front.
    static std::vector<Ref<Canvas>> All();

    /// The outermost canvas at or above it.
    Ref<Canvas> Root();
    /// The camera that it is seen through; none for an overlay.
    Ref<Camera> EventCamera();
    /// Screen pixels to one of its units.
    float ScaleFactor();
    /// Nothing for a point behind its camera.
    std::optional<Vec2> WorldToScreen(Vec3 point);

    /// Lays out all below it now.
    void UpdateLayout();
    /// A frame of an outermost canvas: animates and lays out all but what a canvas group hides.
    void Advance();

    void WhenLoaded() override { Owner()->GetOrAdd<RectTransform>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void DrawInWorld(DrawList& list) override;
    void DrawOnScreen(DrawList& list) override;

private:
    void FitToScreen();
    void Paint(DrawList& list);
};

/// Makes the units of the canvas beside it those of a screen of `referenceResolution`.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    Vec2 referenceResolution{540, 960};
    /// 0 follows the screen's width and 1 its height.
    float matchWidthOrHeight = 0;
    /// Keeps `matchWidthOrHeight` at whichever lets the whole reference screen fit.
    bool expand = true;

    float ScaleFactor();
};
