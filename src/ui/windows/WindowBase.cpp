/*
 * Shows and hides a window through its canvas group alone. Opening and both ways of closing end in
 * `Complete`, which runs the pending callback.
 */
#include "ui/windows/WindowBase.h"

#include "platform/content/Type.h"

namespace Plexmoor::UI {

void WindowBase::Describe(Type<WindowBase>& type) {
    type.Field("canvasGroup", &WindowBase::canvasGroup).Property("IsOpen", &WindowBase::IsOpen);
    type.Operation("Open", &WindowBase::Open)
        .Operation("Close", &WindowBase::Close)
        .Operation("CloseImmediate", &WindowBase::CloseImmediate);
}

bool WindowBase::IsOpen() const {
    // All three are needed: an animated window that is closing is still opaque but no longer
    // interactable, so it doesn't count as open.
    return canvasGroup->alpha >= 1 && canvasGroup->interactable && canvasGroup->blocksRaycasts;
}

void WindowBase::Open() {
    canvasGroup->SetShown(true);
    Complete();
}

void WindowBase::CloseImmediate() {
    canvasGroup->SetShown(false);
    Complete();
}

void WindowBase::Close() {
    canvasGroup->SetShown(false);
    Closed();
    Complete();
}

void WindowBase::WhenLoaded() {
    if (!canvasGroup) canvasGroup = Owner()->GetOrAdd<CanvasGroup>();
}

}  // namespace Plexmoor::UI
