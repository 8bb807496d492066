#pragma once

#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/interface/Rect.h"

class Camera;
class Reader;
struct Node;

/// Gives an interface object a rectangle, anchored within that of the nearest object above it that has one.
/// It sets the object's local position; moving the object itself, as a tween does, moves the anchored
/// position. By default it fills its parent.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle. Where the two differ, it stretches with the parent.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The point of its own rectangle at which the object stands, as fractions.
    Vec2 pivot{0.5f};
    /// Its size, less the distance between its anchors.
    Vec2 sizeDelta;

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// The object and those below it move at once; changes to the fields above move them by the frame's end.
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    /// In the object's own space.
    Rect LocalRect() const;
    Ref<RectTransform> ParentRect() const;
    Vec3 WorldCenter() const;

    /// Where a screen point falls in the object's space. `camera` is its canvas's `EventCamera()`: none for
    /// an overlay, whose world is the screen. Nothing if the rectangle has no area or faces edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera = {}) const;

    /// For layouts: sets one axis to run from `start` for `length`, measured from the parent's low edge.
    void SetSpan(int axis, float start, float length);
    /// Keeps the anchors as they are.
    void SetLength(int axis, float length);
    /// Moves the object to where the fields say.
    void Place();

    void WhenLoaded() override;
    void WhenCopied(const Object& source) override;
    void WhenEnabled() override { Place(); }

private:
    Vec2 AnchorPoint(const RectTransform& parent) const;
    static bool ReadShortForm(RectTransform& rect, const Node& node, Reader& reader);

    Vec2 anchoredPosition;
    /// The local position that `Place` last set: any other was set from outside.
    Vec2 placedAt;
};
