/*
 * Lets action lists load and unload scenes and hold the list until that is done. Both actions are
 * coroutines: they yield NextFrame while there is something to wait for, and NextAction at the end
 * to let the list continue. The scene name is a property, worked out against the target once, when
 * the coroutine starts.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Scenes.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

/// Loads with no cover. A scene that cannot be loaded is logged, and the list goes on.
class ActionLoadScene final : public IAction {
public:
    StringProperty sceneName;
    LoadMode mode = LoadMode::Single;
    // Chooses between waiting over as many frames as the load takes and loading within one call.
    bool async = false;

    static void Describe(Type<ActionLoadScene>& type) {
        using A = ActionLoadScene;
        type.Field("sceneName", &A::sceneName).Field("mode", &A::mode).Field("async", &A::async);
        type.ShortForm(MainField<&A::sceneName>);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        const std::string name = sceneName.GetValue(target);
        if (async) {
            // The result can be empty, and the loop then ends at once, so the list is not left
            // waiting for a load that never began.
            const auto load = Scenes::LoadAsync(name, mode);
            while (load && !load->isDone) co_yield NextFrame{};
        } else {
            Scenes::Load(name, mode);
            // The list still waits one frame after a direct load before its next action runs.
            co_yield NextFrame{};
        }
        co_yield NextAction;
    }
};

class ActionUnloadSceneAsync final : public IAction {
public:
    StringProperty sceneName;

    static void Describe(Type<ActionUnloadSceneAsync>& type) {
        using A = ActionUnloadSceneAsync;
        type.Field("sceneName", &A::sceneName).ShortForm(MainField<&A::sceneName>);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // The handle is kept in the coroutine and asked once a frame; an unload that is already
        // done costs no frame.
        const auto unload = Scenes::Unload(sceneName.GetValue(target));
        while (!unload->isDone) co_yield NextFrame{};
        co_yield NextAction;
    }
};

}  // namespace

void RegisterSceneActions(TypeRegistry& types) {
    types.Add<ActionLoadScene, IAction>("ActionLoadScene");
    types.Add<ActionUnloadSceneAsync, IAction>("ActionUnloadSceneAsync");
}

}  // namespace Tessarin::Core
