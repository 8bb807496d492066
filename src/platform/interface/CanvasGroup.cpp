/*
 * Combines canvas groups from the root down: `EffectOn` recurses to the parent first, then `Under`
 * adds the object's own group, if enabled. Opacities multiply, so 0.5 inside 0.5 gives 0.25; a
 * flag once false stays false for all below.
 */
#include "platform/interface/CanvasGroup.h"

#include "platform/content/Type.h"

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts).Operation("SetShown", &CanvasGroup::SetShown);
}

CanvasGroup::Effect CanvasGroup::Effect::Under(const SceneObject& object) const {
    const auto group = object.Get<CanvasGroup>();
    if (!group || !group->IsEnabled()) return *this;
    return {alpha * Clamp01(group->alpha), interactable && group->interactable,
            blocksRaycasts && group->blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(Ref<SceneObject> object) {
    return object ? EffectOn(object->Parent()).Under(*object) : Effect();
}
