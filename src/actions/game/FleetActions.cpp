/*
 * Offers lists one action, which unlocks the skin of a chosen colour for all dispatches through
 * the shared DispatchData.
 */
#include "actions/Families.h"
#include "meta/stores/DispatchData.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/IAction.h"

namespace Tessarin::Core {

namespace {

class ActionUnlockAllCarSkinsOfColor final : public InstantAction {
public:
    // Black applies when content names no colour.
    DispatchUnlockableData::Skin::SkinType _skinType = DispatchUnlockableData::Skin::SkinType::Black;

    static void Describe(Type<ActionUnlockAllCarSkinsOfColor>& type) {
        type.Field("_skinType", &ActionUnlockAllCarSkinsOfColor::_skinType);
    }

    // The list's target plays no part, as the unlock concerns shared data and not an object in the
    // scene.
    void Run(Ref<SceneObject>) override { DispatchData::Instance()->UnlockSkinForAllDispatches(_skinType); }
};

}  // namespace

void RegisterFleetActions(TypeRegistry& types) {
    types.Add<ActionUnlockAllCarSkinsOfColor, IAction>("ActionUnlockAllCarSkinsOfColor");
}

}  // namespace Tessarin::Core
