#pragma once

#include "minigames/cpr/CPR_SliderController.h"
#include "minigames/liedetector/NeedleController.h"
#include "minigames/liedetector/ScrollingPaperController.h"

namespace Game::Scripts::LieDetect {

/// Makes the needle swing wildly for a moment after each correct tap. Scene scripts decide the outcome.
class LieDetectorController final : public Component {
public:
    /// These two are the first among its children if left out.
    Ref<ScrollingPaperController> scrollingPaper;
    Ref<NeedleController> needleController;
    Ref<CPR_SliderController> sliderController;
    NeedleController::NeedleState _idleState;
    NeedleController::NeedleState _lieCaughtState;

    static void Describe(Type<LieDetectorController>& type);

    void StartLieDetector();
    void StopLieDetector() { needleController->SetEnabled(false); }
    void OnLieCaught();

    void WhenLoaded() override;
    void WhenCreated() override;
    void WhenEnabled() override { StartLieDetector(); }
};

}  // namespace Game::Scripts::LieDetect
