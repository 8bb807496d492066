/*
 * Keeps a queue of idle bubbles copied from a single model. AddCircularBar takes one out, switches
 * it on and hands it the request, and onCompleted puts it back. A bubble switched off directly
 * with SetBarVisiblityState(false) does not call onCompleted and so stays out of the queue.
 */
#include "ui/bubbles/WindowCircularBars.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"

namespace Plexmoor::UI {

void WindowCircularBars::Describe(Type<WindowCircularBars>& type) {
    type.Base<WindowBase>()
        .Field("minCircleBarQty", &WindowCircularBars::minCircleBarQty)
        .Field("circle", &WindowCircularBars::circle);
    type.Operation("PopulatePool", &WindowCircularBars::PopulatePool);
}

void WindowCircularBars::Initialize() {
    WindowBase::Initialize();
    PopulatePool();
}

// Adds to what is there, so each further call makes another minCircleBarQty bubbles.
void WindowCircularBars::PopulatePool() {
    for (int i = 0; i < minCircleBarQty; ++i) MakeBubble();
}

void WindowCircularBars::AddCircularBar(CircularBarData data) {
    // Ensures that front() has something to return. With 2 bubbles both lent out, a third request
    // makes a third, which joins the queue when it is done.
    if (_barControllersQueue.empty()) MakeBubble();
    const Ref<UI_BarController> bubble = _barControllersQueue.front();
    _barControllersQueue.pop();
    bubble->Owner()->SetActive(true);
    bubble->SetData(std::move(data));
    bubble->onCompleted = {this, [this, bubble] { _barControllersQueue.push(bubble); }};
}

void WindowCircularBars::MakeBubble() {
    const Ref<UI_BarController> bubble = CopyOf(circle, Owner());
    bubble->Owner()->SetActive(false);
    _barControllersQueue.push(bubble);
}

}  // namespace Plexmoor::UI
