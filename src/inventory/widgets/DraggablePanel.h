#pragma once

#include "platform/interface/RectTransform.h"
#include "platform/interface/events/PointerEvents.h"

namespace Tessarin::Inventory {

/// A handle by which a panel is moved.
class DraggablePanel final : public Component {
public:
    Ref<RectTransform> targetPanel;
    /// Keeps the panel inside its parent.
    bool constraintWithinScreen = true;

    static void Describe(Type<DraggablePanel>& type);

    void WhenCreated() override;

private:
    void Move(SharedPointerEvent pointer);
};

}  // namespace Tessarin::Inventory
