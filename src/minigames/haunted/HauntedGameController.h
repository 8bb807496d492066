#pragma once

#include "minigames/haunted/HauntedObject.h"

/// Counts the haunted objects that are found.
class HauntedGameController final : public Component {
public:
    Event<> OnAllHauntedObjectsFound;
    Event<int> OnHauntedObjectsReady;
    Event<> OnObjectFound;
    Event<float> OnFoundPercentChanged;
    std::vector<Ref<HauntedObjectBase>> _hauntedObjects;
    /// Finds count only while this is set.
    bool Active = false;

    static void Describe(Type<HauntedGameController>& type);

    void WhenEnabled() override;

private:
    void HauntedObjectFound();
    void CalculatePercent() const;

    int _objectsQty = 0;
};
