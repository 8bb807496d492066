/*
 * Opens the payout window in a fixed order and announces its closing on the event bus, with the
 * window's object as the argument.
 */
#include "meta/salary/WindowMonetaryReward.h"

#include "platform/content/Type.h"
#include "scripting/services/EventDispatchManager.h"

namespace Plexmoor::UI {

void WindowMonetaryReward::Describe(Type<WindowMonetaryReward>& type) {
    using W = WindowMonetaryReward;
    type.Base<WindowBase>()
        .Field("uIController", &W::uIController)
        .Field("showInterstitial", &W::showInterstitial);
    type.Field("onWindowClosed", &W::onWindowClosed).Field("windowOpenActions", &W::windowOpenActions);
    type.Operation("SetIntersitialEventName", &W::SetIntersitialEventName);
}

void WindowMonetaryReward::Open() {
    WindowBase::Open();
    if (windowOpenActions) windowOpenActions->Execute();
    // The panel fills its text when it is enabled too, which may be before the actions ran, so the
    // amount is read again.
    uIController->InitializeRewardValues();
}

void WindowMonetaryReward::Closed() {
    Tessarin::EventDispatchManager::Instance()->Dispatch(onWindowClosed, Owner());
}

}  // namespace Plexmoor::UI
