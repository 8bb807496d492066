/*
 * Holds references to the parts of a window and switches the steps, the timer and the slider on or
 * off through named operations. It looks nothing up itself: each operation goes straight through
 * its reference, which must be set before the call.
 */
#pragma once

#include "platform/content/Type.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/controls/Slider.h"
#include "platform/interface/graphics/Text.h"

namespace Game::Scripts::UI {

/// The parts of a boss round's window, for its scripts to switch.
class BossWindowController final : public Component {
public:
    Ref<Button> startPanelButton;
    Ref<Text> descriptionText;
    Ref<SceneObject> stepsPanel;
    Ref<Slider> sliderBarController;
    Ref<SceneObject> timerPanel;

    static void Describe(Type<BossWindowController>& type) {
        using B = BossWindowController;
        type.Field("startPanelButton", &B::startPanelButton).Field("descriptionText", &B::descriptionText);
        type.Field("stepsPanel", &B::stepsPanel).Field("sliderBarController", &B::sliderBarController);
        // One member is listed both as a field and as a property, so both names lead to the same
        // button.
        type.Field("timerPanel", &B::timerPanel).Property("StartPanelButton", &B::startPanelButton);
        type.Operation("SetStepsPanelState", &B::SetStepsPanelState);
        type.Operation("SetTimerPanelState", &B::SetTimerPanelState);
        type.Operation("SetSliderBarControllerState", &B::SetSliderBarControllerState);
    }

    void SetStepsPanelState(bool state) const { stepsPanel->SetActive(state); }
    void SetTimerPanelState(bool state) const { timerPanel->SetActive(state); }
    // The slider is a component, so its owner is switched, which takes the whole object with it.
    void SetSliderBarControllerState(bool state) const { sliderBarController->Owner()->SetActive(state); }
};

}  // namespace Game::Scripts::UI
