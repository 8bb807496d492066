/*
 * Moves the content by drags, wheel notches and the glide after a fling, always through MoveBy,
 * which keeps it within its limits. Drag events only add to draggedThisFrame; Animate takes that
 * sum once a frame and turns it into movement and velocity. The wheel moves the content at once
 * and stops any glide.
 */
#include "platform/interface/controls/ScrollView.h"

#include "platform/content/Type.h"

namespace {

constexpr float UnitsPerNotch = 60;
/// The part of a fling's speed that is left after each frame.
constexpr float Glide = 0.95f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
}

void ScrollView::WhenDisabled() {
    dragging = false;
    velocity = draggedThisFrame = {};
}

void ScrollView::Animate() {
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    // Half of the old speed is kept while dragging, so steady drags of 10 give 5, 7.5, 8.75, and
    // holding still before letting go leaves little to fling.
    velocity = dragging ? Lerp(velocity, dragged, 0.5f) : velocity * Glide;
    if (glm::length(velocity) < 0.1f) velocity = {};
    // Even at rest, as the content may have shrunk.
    MoveBy(dragging ? dragged : dragged + velocity);
}

void ScrollView::WhenDragBegins(PointerEvent&) {
    dragging = true;
    velocity = {};
}

// Both ends are converted to local units before subtracting, so the step is in the content's
// units, not pixels. Several events in a frame add up.
void ScrollView::WhenDragged(PointerEvent& pointer) {
    const auto now = ScreenToLocal(pointer.position);
    const auto before = ScreenToLocal(pointer.position - pointer.delta);
    if (now && before) draggedThisFrame += *now - *before;
}

void ScrollView::WhenDragEnds(PointerEvent&) {
    dragging = false;
}

void ScrollView::WhenScrolled(PointerEvent& pointer) {
    velocity = {};
    MoveBy((vertical ? Vec2(0, -1) : Vec2(1, 0)) * pointer.scroll * UnitsPerNotch);
}

void ScrollView::MoveBy(Vec2 step) {
    if (!content) return;
    content->Place();
    const Rect view = content->ParentRect()->LocalRect();
    const Vec2 at = content->Owner()->LocalPosition();
    // The steps that would align the low and the high edges. With a view of 0 to 100 and content
    // of 0 to 300 at 0, they are 0 and -200, so a step must lie between them.
    const Vec2 toLowEnd = view.min - at - content->LocalRect().min;
    const Vec2 toHighEnd = view.max - at - content->LocalRect().max;
    // Content that is smaller than the view rests at the top left.
    step.x = horizontal ? std::min(std::max(step.x, toHighEnd.x), toLowEnd.x) : 0;
    // The clamps nest in the opposite order to those for x, so that when the limits cross, the
    // high end wins here and the low end wins there.
    step.y = vertical ? std::max(std::min(step.y, toLowEnd.y), toHighEnd.y) : 0;
    if (glm::length(step) > 1e-3f) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}
