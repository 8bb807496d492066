/*
 * Keeps the number of objects still to be found and raises events as it falls. WhenEnabled counts
 * them and subscribes to each one, and every find that arrives while `Active` is set then lowers
 * the count, until the last one ends the round.
 */
#include "minigames/haunted/HauntedGameController.h"

void HauntedGameController::Describe(Type<HauntedGameController>& type) {
    using H = HauntedGameController;
    type.Field("OnAllHauntedObjectsFound", &H::OnAllHauntedObjectsFound)
        .Field("OnHauntedObjectsReady", &H::OnHauntedObjectsReady);
    type.Field("OnObjectFound", &H::OnObjectFound).Field("OnFoundPercentChanged", &H::OnFoundPercentChanged);
    type.Field("_hauntedObjects", &H::_hauntedObjects)
        .Field("Active", &H::Active)
        .Property("_objectsQty", &H::_objectsQty);
}

void HauntedGameController::WhenEnabled() {
    _objectsQty = static_cast<int>(_hauntedObjects.size());
    OnHauntedObjectsReady.Raise(_objectsQty);
    for (const Ref<HauntedObjectBase> object : _hauntedObjects) {
        // Removed first, so that enabling again does not subscribe twice and count one find as
        // two.
        object->_onFoundAction.Remove(this, &HauntedGameController::HauntedObjectFound);
        object->_onFoundAction.Add(this, &HauntedGameController::HauntedObjectFound);
        // One that was found before cannot be found again.
        if (object->IsFound()) --_objectsQty;
    }
}

void HauntedGameController::HauntedObjectFound() {
    if (!Active) return;
    --_objectsQty;
    OnObjectFound.Raise();
    CalculatePercent();
    if (_objectsQty > 0) return;
    OnAllHauntedObjectsFound.Raise();
    Active = false;
}

void HauntedGameController::CalculatePercent() const {
    // With one of four objects left this is 1 - 1/4 = 0.75. The casts keep the division from being
    // one of whole numbers.
    OnFoundPercentChanged.Raise(1 -
                                static_cast<float>(_objectsQty) / static_cast<float>(_hauntedObjects.size()));
}
