/*
 * Replaces the desks of the base round with pick-ups strewn over the office. `Initialize` spawns
 * them, and each valid report takes one off the list, counts it and destroys it a little later;
 * the base class ends the round and pays.
 */
#include "minigames/boss/PlayBossMinigameCollectables.h"

#include "foundation/utils/NavMeshExtensions.h"
#include "meta/office/OfficeController.h"

void PlayBossMinigameCollectables::Describe(Type<PlayBossMinigameCollectables>& type) {
    using P = PlayBossMinigameCollectables;
    type.Field("quantity", &P::quantity).Field("maxDistance", &P::maxDistance);
}

int PlayBossMinigameCollectables::Quantity() {
    // The draw is stored, since the spawning loop and the later counting must use the same number.
    if (quantity <= 0) quantity = Random().Range(minQuantity, maxQuantity);
    return quantity;
}

void PlayBossMinigameCollectables::Initialize() {
    const Bounds office = Game::Scripts::OfficeIdle::OfficeController::Instance()->Bounds;
    for (int left = Quantity(); left > 0; --left) {
        const auto pickUp = _moneyParticles.emplace_back(sleepyParticleTemplate.SpawnFromResources(Owner()));
        pickUp->SetPosition(Utils::NavMeshExtensions::GetPointWithinBoundsXZ(office, maxDistance) + Axis::Up);
        EnableCompletionDetector(pickUp);
        targetGroup->AddMember(pickUp, 1, 0);
    }
}

void PlayBossMinigameCollectables::ProgressChanged(Ref<SceneObject> invoker) {
    // A collected pick-up has already left the list, so a second report of it is not counted
    // again.
    if (!invoker || std::ranges::find(_moneyParticles, invoker) == _moneyParticles.end()) return;
    targetGroup->RemoveMember(invoker);
    OnMoneyPickUpComplete(invoker);
    CountObjective(Quantity());
}

void PlayBossMinigameCollectables::OnMoneyPickUpComplete(Ref<SceneObject> pickUp) {
    std::erase(_moneyParticles, pickUp);
    Destroy(pickUp, 0.5f);
}
