/*
 * Puts a scaling of the panel around the base window's opening and closing. Opening shows the
 * group first, while closing takes its input away first and hides it only at the end. The base
 * method runs from the end of the tween, so the completion callback waits for the animation.
 */
#include "ui/windows/WindowBaseAnimated.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

void WindowBaseAnimated::Describe(Type<WindowBaseAnimated>& type) {
    type.Base<WindowBase>().Field("windowPanel", &WindowBaseAnimated::windowPanel);
}

void WindowBaseAnimated::Open() {
    if (canvasGroup->alpha > 0) return;
    canvasGroup->SetShown(true);
    ScalePanel(0, 1, 0.35f, {this, [this] { OpenEnded(); }});
}

void WindowBaseAnimated::Close() {
    canvasGroup->interactable = false;
    ScalePanel(1, 0, 0.2f, {this, [this] { WindowBase::Close(); }});
}

void WindowBaseAnimated::ScalePanel(float from, float to, float seconds, Callback<> done) {
    windowPanel->SetLocalScale(Vec3(from));
    // A tween still running on the panel would fight the new one over its scale.
    Tweens::Kill(windowPanel);
    // One that is asked for while play is paused would otherwise never be seen, or never go.
    Tweens::Scale(windowPanel, Vec3(to), seconds)
        .SetEase(Ease::QuadInOut)
        .SetUnscaled(Time::Scale() == 0)
        .OnComplete(std::move(done));
}
