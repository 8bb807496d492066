/*
 * Lays out and paints trees of interface objects. A layout pass collects the rectangles and
 * enabled widgets below a canvas, arranges the widgets and then places the rectangles; `Advance`
 * also fits the canvas to the screen and runs animations first. Painting gathers the visible
 * graphics with their effects into one mesh for the draw list. The root canvas decides the render
 * mode, camera and scale for the canvases nested in it.
 */
#include "platform/interface/Canvas.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/input/Screen.h"
#include "platform/interface/graphics/Drawing.h"
#include "platform/interface/graphics/Effects.h"
#include "platform/interface/graphics/ShownGraphic.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace {

PerRun<Roster<Canvas>> canvases;

/// What a layout pass works on, parents before their children.
struct Parts {
    // Adds an object before its children, which gives `LayOut` its order. Without `hiddenToo`, a
    // hidden object is still added itself but nothing below it is.
    void Collect(const SceneObject& object, bool hiddenToo) {
        for (const Ref<Component> component : object.Components()) {
            if (auto* rect = dynamic_cast<RectTransform*>(component.Get())) {
                rects.push_back(rect);
            } else if (auto* widget = dynamic_cast<Widget*>(component.Get()); widget && widget->IsEnabled()) {
                widgets.push_back(widget);
            }
        }
        // Closed windows stay active, and are most of what a canvas holds.
        if (!hiddenToo && CanvasGroup::Effect().Under(object).IsHidden()) return;
        for (const Ref<SceneObject> child : object.Children()) {
            if (child->IsActiveSelf()) Collect(*child, hiddenToo);
        }
    }

    void LayOut() const {
        // All widgets finish the horizontal axis before any starts the vertical one, so heights
        // can build on settled widths. Rectangles are placed once both are done.
        for (const int axis : {0, 1}) {
            for (Widget* widget : widgets) Guarded(widget, [&] { widget->Arrange(axis); });
        }
        for (RectTransform* rect : rects) rect->Place();
    }

    std::vector<Widget*> widgets;
    std::vector<RectTransform*> rects;
};

void DrawShine(Graphic& graphic, const Shine& shine, Drawing& drawing) {
    const Rect rect = graphic.GetRect().LocalRect();
    const Vec2 across = Normalized(Vec2(1, -0.45f));
    // Half the rectangle's extent along `across`, plus the shine's width. The widest band reaches
    // only about 0.56 widths from its middle, so the shine starts and ends outside the rectangle.
    const float reach = glm::dot(rect.Size(), glm::abs(across)) / 2 + shine.width;
    const Vec2 middle = rect.Center() + across * SmoothStep(-reach, reach, shine.Phase());
    // Faint bands of growing width, one over the other, make its edges soft.
    constexpr int Bands = 8;
    // Each band carries an eighth of the strength. The middle lies under all eight, the rim only
    // under the widest.
    drawing.solid = Color::White().WithAlpha(shine.brightness * graphic.color.a / Bands);
    for (int band = 0; band < Bands; ++band) {
        const Vec2 half = across * shine.width * Lerp(0.3f, 0.6f, static_cast<float>(band) / Bands);
        drawing.Within({middle - half, across}, {middle + half, -across}, [&] { graphic.Draw(drawing); });
    }
}

void DrawWithEffects(const ShownGraphic& shown, Drawing drawing) {
    Graphic& graphic = *shown.graphic;
    if (const auto shadow = graphic.Owner()->Get<Shadow>(); shadow && shadow->IsEnabled()) {
        // Works on a copy, so the offset and the solid colour do not reach the graphic itself,
        // which is drawn over the shadow.
        Drawing under = drawing;
        // A sink of 1 takes away the whole distance and leaves the shadow right beneath the
        // graphic.
        under.offset = shadow->distance * (1 - shadow->sink);
        under.solid = shadow->EffectColor() * Color::White().WithAlpha(graphic.color.a);
        graphic.Draw(under);
    }
    graphic.Draw(drawing);
    const auto shine = graphic.Owner()->Get<Shine>();
    if (shine && shine->IsEnabled() && shine->Phase() < 1) DrawShine(graphic, *shine, drawing);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode).Field("worldCamera", &Canvas::worldCamera);
    type.Field("planeDistance", &Canvas::planeDistance).Field("sortingOrder", &Canvas::sortingOrder);
}

// Overlay canvases come last, and within each group a higher `sortingOrder` comes later. A nested
// canvas is grouped by its root's mode but sorted by its own order.
std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all;
    canvases->ForEach([&](Canvas& canvas) { all.emplace_back(&canvas); });
    std::ranges::stable_sort(all, {}, [](Ref<Canvas> canvas) {
        return std::pair(canvas->Root()->renderMode == RenderMode::ScreenSpaceOverlay, canvas->sortingOrder);
    });
    return all;
}

// The search starts at the parent, so a canvas does not find itself. The recursion ends at the
// canvas with no other above it.
Ref<Canvas> Canvas::Root() {
    const Ref<SceneObject> parent = Owner()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : this;
}

// Null for an overlay, and also when neither `worldCamera` nor a main camera exists; callers have
// to handle both.
Ref<Camera> Canvas::EventCamera() {
    const Canvas& root = *Root();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return {};
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

float Canvas::ScaleFactor() {
    const auto scaler = Root()->Owner()->Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) {
    const Ref<Camera> camera = EventCamera();
    // Without a camera, a canvas on the screen has world units that are pixels, so the point is
    // already the answer. One in the world has no place on the screen then.
    if (!camera)
        return Root()->renderMode == RenderMode::WorldSpace ? std::nullopt : std::optional<Vec2>(point);
    const Vec3 screen = camera->WorldToScreenPoint(point);
    // A point level with the camera or behind it has no place on the screen.
    return screen.z > 0 ? std::optional<Vec2>(screen) : std::nullopt;
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::WorldSpace) return;
    SceneObject& object = *Owner();
    RectTransform& rect = *object.GetOrAdd<RectTransform>();
    // With anchors and pivot in the centre, the position set below is the middle of the canvas.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    // In canvas units: 1920 by 1080 pixels at a factor of 1.5 give 1280 by 720.
    rect.sizeDelta = Screen::Size() / ScaleFactor();

    Vec3 position(Screen::Size() / 2.0f, 0);
    Quat rotation;
    Vec3 scale(ScaleFactor());
    if (const Ref<Camera> camera = EventCamera()) {
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        rotation = camera->Owner()->Rotation();
        // Makes the canvas as high as the view at `planeDistance`: a view 10 units high and a
        // canvas of 1000 give a scale of 0.01.
        scale = Vec3(camera->HalfViewAt(planeDistance).y * 2 / rect.sizeDelta.y);
    }
    // The scale is set relative to the parent, so the parent's own is divided out. The lower limit
    // prevents a division by zero under a parent scaled to 0.
    if (object.Parent()) scale /= glm::max(object.Parent()->WorldScale(), Vec3(1e-6f));
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

// Includes hidden groups, unlike `Advance`, so their rectangles are placed as well.
void Canvas::UpdateLayout() {
    if (Root() == this) FitToScreen();
    Parts parts;
    parts.Collect(*Owner(), true);
    parts.LayOut();
}

void Canvas::Advance() {
    FitToScreen();
    Parts parts;
    parts.Collect(*Owner(), false);
    // Animations run before the layout, so what they change is placed in the same frame.
    for (Widget* widget : parts.widgets) Guarded(widget, [&] { widget->Animate(); });
    parts.LayOut();
}

void Canvas::WhenEnabled() {
    Drawable::WhenEnabled();
    canvases->Add(this);
    // Lays out at once, so sizes and positions are usable before the first `Advance`.
    UpdateLayout();
}

void Canvas::WhenDisabled() {
    Drawable::WhenDisabled();
    canvases->Remove(this);
}

void Canvas::DrawInWorld(DrawList& list) {
    const RenderMode mode = Root()->renderMode;
    // A canvas in the world is painted into every list given here, one tied to a camera only into
    // that camera's list.
    if (mode == RenderMode::WorldSpace || list.camera == EventCamera()) Paint(list);
}

void Canvas::DrawOnScreen(DrawList& list) {
    // Takes overlays, and camera canvases that find no camera.
    if (Root()->renderMode != RenderMode::WorldSpace && !EventCamera()) Paint(list);
}

void Canvas::Paint(DrawList& list) {
    const SceneObject& object = *Owner();
    const auto middle = WorldToScreen(object.Position());
    const auto above = WorldToScreen(object.ToWorldPoint(Axis::Up));
    // Measured by projecting the canvas's origin and the point one local unit above it. It falls
    // back to 1 if either has no place on the screen.
    const float pixelsPerUnit = middle && above ? glm::distance(*middle, *above) : 1;

    FlatMesh mesh;
    for (const ShownGraphic& shown : ShownGraphics(*this)) {
        if (shown.Opacity() > 0) DrawWithEffects(shown, Drawing(mesh, shown, pixelsPerUnit));
    }
    if (!mesh.vertices.empty()) list.AddFlat(std::move(mesh), object.WorldMatrix(), sortingOrder);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("expand", &CanvasScaler::expand);
}

float CanvasScaler::ScaleFactor() {
    // The reference is held to at least 1 a side, so a zero in it cannot divide.
    const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
    // Picks the smaller ratio so that the whole reference area fits: 1920 by 1080 over 800 by 600
    // gives 2.4 and 1.8, and 1.8 is used.
    if (expand) matchWidthOrHeight = ratio.y < ratio.x ? 1 : 0;
    return Lerp(ratio.x, ratio.y, matchWidthOrHeight);
}
