/*
 * Runs a round over random desks. `Initialize` picks them, puts their officers to sleep, enables
 * their zones and adds them to the target group. Each `ProgressChanged` wakes the invoker's desk
 * and counts an objective; the count that reaches the total ends the round, and `GameEnded` turns
 * the count into pay. Derived rounds replace single steps through the virtual methods and share
 * the counting.
 */
#include "minigames/boss/PlayBossMinigame.h"

#include "foundation/kit/ActionScheduler.h"
#include "meta/money/SalaryManager.h"
#include "meta/office/OfficeController.h"
#include "minigames/boss/BossWindowController.h"
#include "minigames/core/ObjectiveCompletionDetector.h"

using Game::Scripts::OfficeIdle::OfficeController;

void PlayBossMinigame::Describe(Type<PlayBossMinigame>& type) {
    using P = PlayBossMinigame;
    type.Base<MinigameManager>().Field("salaryPercent", &P::salaryPercent);
    type.Field("quantityPercent", &P::quantityPercent).Field("minQuantity", &P::minQuantity);
    type.Field("maxQuantity", &P::maxQuantity).Field("sleepyParticleTemplate", &P::sleepyParticleTemplate);
    type.Field("particleLocalPosition", &P::particleLocalPosition);
    type.Field("sleepAnimationClip", &P::sleepAnimationClip);
    type.Field("wakeupAnimationClip", &P::wakeupAnimationClip);
    type.Field("windowController", &P::windowController).Field("targetGroup", &P::targetGroup);
    type.Field("OnSleepingOfficerReady", &P::OnSleepingOfficerReady);
    type.Field("OnSleepingAgentAwoken", &P::OnSleepingAgentAwoken).Field("moneyReward", &P::moneyReward);
    type.Property("Quantity", &P::Quantity).Property("MoneyReward", &P::MoneyReward);
}

// The number is worked out at the first call and kept, so officers hired during the round do not
// change it. With a share of 0.5, 7 officers, a minimum of 1 and a maximum of 5, 3.5 is floored to
// 3. The minimum is applied last, so it wins over a smaller maximum.
int PlayBossMinigame::Quantity() {
    if (!quantity) {
        const auto officers = static_cast<float>(OfficeIdleData::Instance()->AvailableUnits());
        quantity = std::max(minQuantity, std::min(FloorToInt(quantityPercent * officers), maxQuantity));
    }
    return *quantity;
}

int PlayBossMinigame::MoneyReward() const {
    // The share is a fraction, not a number out of 100: 0.2 of a salary of 1000 pays 200.
    return RoundToInt(salaryPercent * static_cast<float>(SalaryManager::Instance()->CurrentSalary()));
}

void PlayBossMinigame::SetInitialEffectsToDeskObjectController(Ref<Desk> desk) {
    desk->CreateActiveParticleSystem(sleepyParticleTemplate, desk->Owner(), particleLocalPosition);
    desk->ChangeCharacterAnimationState(sleepAnimationClip, 1, false, 1);
}

void PlayBossMinigame::Initialize() {
    _deskObjectControllers = OfficeController::Instance()->GetRandomDeskObjectControllers(Quantity());
    // Listeners hear how many desks were really found, before the first of them is changed.
    OnSleepingOfficerReady.Raise(static_cast<int>(_deskObjectControllers.size()));
    for (const Ref<Desk> desk : _deskObjectControllers) {
        SetInitialEffectsToDeskObjectController(desk);
        AddCompletionDetector(desk);
        targetGroup->AddMember(desk->Owner(), 1, 0);
    }
}

void PlayBossMinigame::ProgressChanged(Ref<SceneObject> invoker) {
    SetDeskToCompletedVisualEffects(invoker);
    // A small office has fewer desks than were asked for.
    CountObjective(static_cast<int>(_deskObjectControllers.size()));
}

void PlayBossMinigame::GameEnded() {
    quantity.reset();
    // Three objectives at 200 each pay 600. Objectives still open add nothing.
    moneyReward.Set(TruncateToInt(static_cast<double>(_objectivesCompleted) * MoneyReward()));
}

void PlayBossMinigame::AddCompletionDetector(Ref<Desk> desk) {
    EnableCompletionDetector(desk->Owner());
}

void PlayBossMinigame::EnableCompletionDetector(Ref<SceneObject> objective) {
    if (const auto zone = objective->Get<ObjectiveCompletionDetector>()) zone->SetEnabled(true);
}

void PlayBossMinigame::CountObjective(int total) {
    // Once `_gameEnded` is set, the test stops before the increment, so late reports do not raise
    // the pay.
    if (!_gameEnded && ++_objectivesCompleted >= total) EndGame(Owner());
}

// The desk stays in the list after it is done, so the list's size remains the round's total. An
// invoker that is not one of the desks changes nothing here.
void PlayBossMinigame::SetDeskToCompletedVisualEffects(Ref<SceneObject> invoker) {
    const auto found =
        std::ranges::find_if(_deskObjectControllers, [&](auto desk) { return desk->Owner() == invoker; });
    if (found == _deskObjectControllers.end()) return;
    const Ref<Desk> desk = *found;
    desk->StopActiveParticleSytem();
    desk->ChangeCharacterAnimationState(wakeupAnimationClip, 1, true, 2);
    targetGroup->RemoveMember(invoker);
    OnSleepingAgentAwoken.Raise();
    // The hook runs last, when the desk is already awake and out of the target group.
    OnDeskControllerCompleted(desk);
}

void PlayBossBrokenMinigame::SetInitialEffectsToDeskObjectController(Ref<Desk> desk) {
    desk->SetPCVirusAlertActive(true);
    // The base version is named in full, because a plain virtual call would come back to this
    // override and schedule itself again. The alert shows at once, and the sleep effects follow
    // after a random delay between 0 and 1, so the desks do not all change together.
    const auto despair = [this, desk] { PlayBossMinigame::SetInitialEffectsToDeskObjectController(desk); };
    ActionScheduler::Instance()->LoadDelayedAction({this, despair}, Random().Range(0.0f, 1.0f));
}
