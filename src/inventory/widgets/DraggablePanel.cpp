/*
 * Moves a panel along with the pointer by adding each drag event's movement to its position, held
 * within the parent if asked.
 */
#include "inventory/widgets/DraggablePanel.h"

#include "inventory/widgets/ItemView.h"

namespace Tessarin::Inventory {

void DraggablePanel::Describe(Type<DraggablePanel>& type) {
    type.Field("targetPanel", &DraggablePanel::targetPanel)
        .Field("constraintWithinScreen", &DraggablePanel::constraintWithinScreen);
}

void DraggablePanel::WhenCreated() {
    // A drag's first and last frames have this event too.
    Owner()->GetOrAdd<PointerEvents>()->onDrag.Add(this, &DraggablePanel::Move);
}

void DraggablePanel::Move(SharedPointerEvent pointer) {
    // The movement comes in screen pixels: at a canvas scale of 2, 10 pixels move the panel 5
    // units.
    Vec2 position = targetPanel->AnchoredPosition() + Unscaled(*this, pointer->delta);
    if (const Ref<RectTransform> parent = targetPanel->ParentRect(); parent && constraintWithinScreen) {
        const Rect room = parent->LocalRect();
        const Rect panel = targetPanel->LocalRect();
        // The lower bound is applied last, so a panel larger than its parent lines up with the
        // parent's minimum edges.
        position = glm::max(glm::min(position, room.max - panel.max), room.min - panel.min);
    }
    targetPanel->SetAnchoredPosition(position);
}

}  // namespace Tessarin::Inventory
