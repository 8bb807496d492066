/*
 * Paints a row of images as the bomb's events come in. Creation resets the row and the index, a
 * change paints the image at the index with the step's look, and a completion marks that image as
 * done and moves the index on. The index is all that links the calls, so creation must come first,
 * then a change before each completion.
 */
#include "minigames/bomb/BombSequenceUIController.h"

#include "platform/content/Type.h"
#include "platform/tween/Tweens.h"

void BombSequenceUIController::Describe(Type<BombSequenceUIController>& type) {
    using B = BombSequenceUIController;
    type.Field("sequenceImages", &B::sequenceImages).Field("hiddenStepSprite", &B::hiddenStepSprite);
    type.Field("completedStepSprite", &B::completedStepSprite).Field("completedColor", &B::completedColor);
    type.Field("useHiddenStepSprite", &B::useHiddenStepSprite);
    type.Property("_currentStepIndex", &B::_currentStepIndex);
    type.Operation("OnSequenceCreated", &B::OnSequenceCreated);
    type.Operation("OnCurrentStepChanged", &B::OnCurrentStepChanged);
    type.Operation("OnCurrentStepCompleted", &B::OnCurrentStepCompleted);
}

void BombSequenceUIController::OnSequenceCreated(int stepsQty) {
    int index = 0;
    for (const Ref<Image> image : sequenceImages) {
        // With a count of 3, the holders at 0, 1 and 2 are shown and the later ones hidden.
        image->Owner()->Parent()->SetActive(index++ < stepsQty);
        if (useHiddenStepSprite) image->sprite = hiddenStepSprite;
        image->color = Color::White();
    }
    _currentStepIndex = 0;
}

void BombSequenceUIController::OnCurrentStepChanged(const BombSequenceController::BombSequenceStep& step) {
    const Ref<Image> image = sequenceImages.at(_currentStepIndex);
    if (!image) return;
    image->color = step.color;
    image->sprite = step.sprite;
}

void BombSequenceUIController::OnCurrentStepCompleted() {
    // The index moves on here and not in the change handler, so a step may be repainted before it
    // is done.
    const Ref<Image> image = sequenceImages.at(_currentStepIndex++);
    image->sprite = completedStepSprite;
    image->color = completedColor;
    Tweens::PunchScale(image->Owner(), Vec3(1), 0.5f, 8, 1);
}
