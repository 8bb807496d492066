#include "actions/Families.h"
#include "meta/stores/DispatchData.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {

namespace {

class ActionUnlockAllCarSkinsOfColor final : public InstantAction {
public:
    SkinType _skinType = SkinType::Black;

    static void Describe(Type<ActionUnlockAllCarSkinsOfColor>& type) {
        type.Field("_skinType", &ActionUnlockAllCarSkinsOfColor::_skinType);
    }

    void Run(Ref<SceneObject>) override { DispatchData::Instance()->UnlockSkinForAllDispatches(_skinType); }
};

/// Whether the video that brings the next unit sooner was watched.
class ConditionHasWatchedVideo final : public ICondition {
public:
    Ref<DispatchData> DispatchDataObject;
    BoolProperty compareTo;

    static void Describe(Type<ConditionHasWatchedVideo>& type) {
        using C = ConditionHasWatchedVideo;
        type.Field("DispatchDataObject", &C::DispatchDataObject).Field("compareTo", &C::compareTo);
    }

    bool Check(Ref<SceneObject> target) override {
        return DispatchDataObject &&
               DispatchDataObject->GetCurrentDataWatchedVideo() == compareTo.GetValue(target);
    }
};

}  // namespace

void RegisterFleetActions(TypeRegistry& types) {
    types.Add<ActionUnlockAllCarSkinsOfColor, IAction>("ActionUnlockAllCarSkinsOfColor");
    types.Add<ConditionHasWatchedVideo, ICondition>("ConditionHasWatchedVideo");
}

}  // namespace Tessarin::Core
