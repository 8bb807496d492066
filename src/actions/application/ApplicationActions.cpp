#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/IAction.h"
#include "scripting/services/TimeManager.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ActionQuit final : public InstantAction {
    void Run(Ref<SceneObject>) override { Application::RequestQuit(); }
};

class ActionTimescale final : public InstantAction {
public:
    NumberProperty timeScale{1};

    static void Describe(Type<ActionTimescale>& type) {
        type.Field("timeScale", &ActionTimescale::timeScale)
            .ShortForm(MainField<&ActionTimescale::timeScale>);
    }

    void Run(Ref<SceneObject> target) override {
        TimeManager::Instance()->SetTimeScale(timeScale.GetValue(target));
    }
};

}  // namespace

void RegisterApplicationActions(TypeRegistry& types) {
    types.Add<ActionQuit, IAction>("ActionQuit");
    types.Add<ActionTimescale, IAction>("ActionTimescale");
}

}  // namespace Tessarin::Core
