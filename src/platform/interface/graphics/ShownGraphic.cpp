/*
 * Walks a canvas's objects from parent to child and lists their running graphics, each with the
 * matrix, group effect, clip and sinking that it inherits. `Collect` carries these down in a state
 * passed by value, so what one object adds reaches its descendants but not its siblings. Hit tests
 * then use the same matrix and clip as the drawing.
 */
#include "platform/interface/graphics/ShownGraphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/interface/graphics/Effects.h"

namespace {

// Scales first, then rotates, then moves.
Mat4 LocalMatrix(const SceneObject& object) {
    Mat4 matrix = glm::scale(glm::mat4_cast(object.LocalRotation()), object.LocalScale());
    matrix[3] = Vec4(object.LocalPosition(), 1);
    return matrix;
}

// Sorting the corners again allows for a negative scale or a half turn, which swap them.
void Narrow(ShownGraphic& state, const Rect& local) {
    const Vec2 a = state.toCanvas * Vec4(local.min, 0, 1);
    const Vec2 b = state.toCanvas * Vec4(local.max, 0, 1);
    const Rect mask{glm::min(a, b), glm::max(a, b)};
    const Rect outer = state.clip.value_or(mask);
    const Vec2 min = glm::max(outer.min, mask.min);
    // Masks that do not meet leave an empty clip, not an inverted one: 0 to 10 with 20 to 30 gives
    // 20 to 20.
    state.clip = {min, glm::max(min, glm::min(outer.max, mask.max))};
}

void Collect(const SceneObject& object, ShownGraphic state, std::vector<ShownGraphic>& found) {
    state.groups = state.groups.Under(object);
    if (state.groups.IsHidden()) return;
    // The 0 in the last place makes this a direction, so the object's position is not added to it.
    if (const auto shadow = object.Get<Shadow>(); shadow && shadow->IsEnabled())
        state.sunk += Vec2(state.toCanvas * Vec4(shadow->distance * shadow->sink, 0, 0));
    for (const Ref<Component> component : object.Components()) {
        state.graphic = dynamic_cast<Graphic*>(component.Get());
        if (state.graphic && state.graphic->IsRunning()) found.push_back(state);
    }
    // Comes after the object's own graphics are stored, so that the mask applies only to what lies
    // below.
    if (const auto mask = object.Get<RectMask>(); mask && mask->IsEnabled())
        Narrow(state, mask->GetRect().LocalRect());

    for (const Ref<SceneObject> child : object.Children()) {
        if (!child->IsActiveSelf() || child->Get<Canvas>()) continue;
        ShownGraphic below = state;
        below.toCanvas = state.toCanvas * LocalMatrix(*child);
        Collect(*child, below, found);
    }
}

}  // namespace

// The point returned is in the graphic's own space. `sunk` is left out on purpose of the test.
std::optional<Vec2> ShownGraphic::PointUnder(Vec2 screenPoint) const {
    const RectTransform& rect = graphic->GetRect();
    const auto point = rect.ScreenToLocal(screenPoint, canvas->EventCamera());
    return point && rect.LocalRect().Contains(*point) && !IsMasked(*point) ? point : std::nullopt;
}

std::vector<ShownGraphic> ShownGraphics(Canvas& canvas) {
    std::vector<ShownGraphic> found;
    const SceneObject& object = *canvas.Owner();
    // Starts from the parent's group effect, as `Collect` adds that of the canvas's own object.
    Collect(object, {nullptr, &canvas, Mat4(1), CanvasGroup::EffectOn(object.Parent())}, found);
    return found;
}
