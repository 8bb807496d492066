#pragma once

#include "minigames/bomb/BombSequenceController.h"
#include "platform/interface/graphics/Image.h"

/// The row of the bomb's steps: those done, the next one, and the rest hidden. The scene binds its operations
/// to the bomb's events.
class BombSequenceUIController final : public Component {
public:
    /// Each is the child of a holder, which is shown only if the order is that long.
    std::vector<Ref<Image>> sequenceImages;
    Ref<Sprite> hiddenStepSprite;
    Ref<Sprite> completedStepSprite;
    Color completedColor = Color::White();
    bool useHiddenStepSprite = true;

    static void Describe(Type<BombSequenceUIController>& type);

    void OnSequenceCreated(int stepsQty);
    void OnCurrentStepChanged(const BombSequenceController::BombSequenceStep& step);
    void OnCurrentStepCompleted();

private:
    int _currentStepIndex = 0;
};
