/*
 * Runs a bomb that is defused by entering its steps in the right order. UpdateBombSequenceSteps
 * draws the steps into `remaining`, whose front is the one expected next, and SetActive then opens
 * the bomb to input. ValidateSequence checks each entry against that front and ends in an
 * explosion, a defusal or the next step. Listeners follow it all through the events.
 */
#include "minigames/bomb/BombSequenceController.h"

#include "foundation/utils/Extensions.h"
#include "platform/content/Type.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/tween/Tweens.h"

template <>
void Coding<BombSequenceStepEvent>::Read(BombSequenceStepEvent& event, const Node& node, Reader& reader) {
    // A real step as the sample, so that only operations that take a step are passed one.
    if (reader.form == Form::Content)
        event.calls = reader.ReadCalls(node, AnyRecord::Of(BombSequenceController::BombSequenceStep{}));
}

void BombSequenceController::BombSequenceStep::Describe(Type<BombSequenceStep>& type) {
    using S = BombSequenceStep;
    type.Field("sequence", &S::sequence).Field("sprite", &S::sprite).Field("color", &S::color);
    type.Field("rotation", &S::rotation).Field("transform", &S::transform);
}

void BombSequenceController::Describe(Type<BombSequenceController>& type) {
    using B = BombSequenceController;
    type.Field("sequencesQty", &B::sequencesQty).Field("bombSequenceSteps", &B::bombSequenceSteps);
    type.Field("OnBombExplode", &B::OnBombExplode).Field("OnRightSequence", &B::OnRightSequence);
    type.Field("OnCurrentStepChanged", &B::OnCurrentStepChanged).Field("OnBombDiffused", &B::OnBombDiffused);
    type.Field("OnBombSequenceCreated", &B::OnBombSequenceCreated).Field("bombTransform", &B::bombTransform);
    type.Field("hintingFlashAnimationCurve", &B::hintingFlashAnimationCurve);
    type.Field("hintingWidth", &B::hintingWidth).Field("duration", &B::duration);
    type.Property("BombSequenceSteps", &B::BombSequenceSteps).Property("Active", &B::Active, &B::SetActive);
    type.Operation("UpdateBombSequenceSteps", &B::UpdateBombSequenceSteps);
    type.Operation("ApplySequenceEffect", &B::ApplySequenceEffect);
    type.Operation("ValidateSequence", &B::ValidateSequence);
}

void BombSequenceController::UpdateBombSequenceSteps() {
    // The whole list is shuffled before the cut, so chance decides which steps are used as well as
    // their order. With 6 steps and a quantity of 4, two are left out.
    Utils::Extensions::Shuffle(bombSequenceSteps);
    const int count = std::clamp(sequencesQty, 0, static_cast<int>(bombSequenceSteps.size()));
    remaining.assign(bombSequenceSteps.begin(), bombSequenceSteps.begin() + count);
    if (remaining.empty()) {
        _active = false;
        throw Error("the bomb has no steps");
    }
    OnBombSequenceCreated.Raise(count);
    AnnounceNextStep();
}

void BombSequenceController::AnnounceNextStep() {
    // Listeners get a copy of their own, which stays valid after the step is erased from
    // `remaining`. at(0) throws if there is none.
    OnCurrentStepChanged.Raise(std::make_shared<BombSequenceStep>(remaining.at(0)));
}

void BombSequenceController::SetActive(bool value) {
    if (value) ApplySequenceEffect();
    // A bomb without steps cannot be made active, so the steps must be drawn first.
    _active = value && !remaining.empty();
}

void BombSequenceController::ApplySequenceEffect() {
    constexpr float TurnSeconds = 0.5f;
    if (remaining.empty()) return;
    // A reference into `remaining`, good only until that list changes.
    const BombSequenceStep& next = remaining.front();
    Tweens::LocalRotate(bombTransform, FromEuler(next.rotation), TurnSeconds);
    const Ref<Material> material = next.transform->Get<MeshRenderer>()->OwnMaterial();
    Tweens::MaterialFloat(material, "_OutlineWidth", hintingWidth, duration)
        .SetEase(hintingFlashAnimationCurve);
}

void BombSequenceController::ValidateSequence(int sequence) {
    // Input is ignored before activation and after the end.
    if (!_active || remaining.empty()) return;
    if (sequence != static_cast<int>(remaining.front().sequence)) {
        OnBombExplode.Raise();
        // `_active` is still true while the handlers of OnBombExplode run. The steps left stay in
        // `remaining`.
        _active = false;
        return;
    }
    // Erased before the events, so the front is already the next step when they are raised.
    remaining.erase(remaining.begin());
    OnRightSequence.Raise();
    // The last right entry raises OnRightSequence and then OnBombDiffused, and no further step is
    // announced.
    if (remaining.empty()) {
        OnBombDiffused.Raise();
        _active = false;
        return;
    }
    AnnounceNextStep();
    ApplySequenceEffect();
}
