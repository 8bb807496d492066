/*
 * Turns direct calls, named events, saves, loads and variable changes into ExecuteTrigger calls.
 * Apart from the igniter that is invoked directly, the types share one path: ListeningIgniter
 * calls Listen(true) at the start and Listen(false) at destruction, and each leaf adds or removes
 * its callback in that one method. The callback leads to ExecuteTrigger, at once or, after a load,
 * one frame later. A leaf works out what it listens to again at removal, so its settings must then
 * still lead to the same source.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/RoutineHost.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/services/EventDispatchManager.h"
#include "scripting/triggers/Igniter.h"
#include "scripting/variables/VariableProperty.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Core {
namespace {

/// Fires only when code or a bound event tells it to.
class IgniterInvoke final : public Igniter {
public:
    VariableProperty storeInvoker;

    static void Describe(Type<IgniterInvoke>& type) {
        using I = IgniterInvoke;
        type.Field("storeInvoker", &I::storeInvoker);
        type.Operation("ExecuteTrigger", [](I& self) { self.ExecuteTrigger(); });
        // Both operations share one name and differ in whether they take an object. The one above
        // runs with an empty target.
        type.Operation("ExecuteTrigger", [](I& self, Ref<SceneObject> by) { self.ExecuteTrigger(by); });
    }

    void ExecuteTrigger(Ref<SceneObject> target = {}, const Parameters& parameters = {}) override {
        // The invoker is stored before the base class fires, so whatever the trigger runs can
        // already read it. A call without a target leaves the variable as it was.
        if (target) storeInvoker.Set(target);
        Igniter::ExecuteTrigger(target, parameters);
    }
};

/// Listens from its start until it is destroyed, even while its object is inactive.
class ListeningIgniter : public Igniter {
public:
    void WhenStarted() final { Listen(started = true); }
    void WhenDestroyed() final {
        // An igniter destroyed before its start has not subscribed, so there is nothing to take
        // back. While the application quits, removal is skipped and no manager is reached for
        // during shutdown.
        if (started && !Application::IsQuitting()) Listen(false);
    }

protected:
    virtual void Listen(bool on) = 0;

private:
    bool started = false;
};

/// The event's sender is the invoker.
class IgniterEventReceive final : public ListeningIgniter {
public:
    std::string eventName = "my-event";
    VariableProperty storeInvoker;

    static void Describe(Type<IgniterEventReceive>& type) {
        using I = IgniterEventReceive;
        type.Field("eventName", &I::eventName).Field("storeInvoker", &I::storeInvoker);
        type.ShortForm(MainField<&I::eventName>);
    }

private:
    void Listen(bool on) override {
        const Ref<EventDispatchManager> bus = EventDispatchManager::Instance();
        // Built anew on both calls from the same object and method, which is what ties the removal
        // to the earlier subscription.
        const Callback<Ref<SceneObject>> listener(this, &IgniterEventReceive::OnReceive);
        on ? bus->Subscribe(eventName, listener) : bus->Unsubscribe(eventName, listener);
    }

    void OnReceive(Ref<SceneObject> sender) {
        storeInvoker.Set(sender, sender);
        ExecuteTrigger(sender);
    }
};

class IgniterOnSave final : public ListeningIgniter {
    void Listen(bool on) override {
        Event<int>& saved = SaveLoadManager::Instance()->onSave;
        on ? saved.Add(this, &IgniterOnSave::OnSave) : saved.Remove(this, &IgniterOnSave::OnSave);
    }

    void OnSave() { ExecuteTrigger(); }
};

/// Fires in the frame after a profile was loaded.
class IgniterOnLoad final : public ListeningIgniter {
    void Listen(bool on) override {
        Event<int>& loaded = SaveLoadManager::Instance()->onLoad;
        on ? loaded.Add(this, &IgniterOnLoad::OnLoad) : loaded.Remove(this, &IgniterOnLoad::OnLoad);
    }

    void OnLoad() { RoutineHost::Start(FireNextFrame()); }

    Routine FireNextFrame() {
        co_yield NextFrame{};
        // The igniter may be destroyed during the frame it waited, for instance by what the load
        // set off, so this is checked before firing.
        if (!IsDestroyed()) ExecuteTrigger();
    }
};

/// Fires whenever the variable is set, or for a list whenever that changes at all.
class IgniterVariable final : public ListeningIgniter {
public:
    VariableProperty variable;

    static void Describe(Type<IgniterVariable>& type) { type.Field("variable", &IgniterVariable::variable); }

private:
    void Listen(bool on) override {
        VariablesEvents& events = VariablesManager::Events();
        const VariablesEvents::Listener named(this, &IgniterVariable::OnChange);
        // The type picks the event to join. Global and local variables are followed by name; the
        // last branch takes whatever is neither, and follows the holder's list as a whole without
        // a name.
        if (variable.GetVariableType() == Variable::VarType::GlobalVariable) {
            const std::string& name = variable.global.name;
            on ? events.SetOnChangeGlobal(named, name) : events.RemoveChangeGlobal(named, name);
        } else if (variable.GetVariableType() == Variable::VarType::LocalVariable) {
            const Ref<SceneObject> holder = variable.GetLocalVariableSceneObject(Owner());
            const std::string& name = variable.local.name;
            on ? events.SetOnChangeLocal(named, holder, name) : events.RemoveChangeLocal(named, holder, name);
        } else {
            const Ref<SceneObject> holder = variable.GetListVariableSceneObject(Owner());
            const VariablesEvents::ListListener any(this, &IgniterVariable::OnChange);
            on ? events.StartListenListAny(any, holder) : events.StopListenListAny(any, holder);
        }
    }

    void OnChange() { ExecuteTrigger(); }
};

}  // namespace

// Names are passed as strings, so renaming a class leaves the name it is registered under
// unchanged.
void RegisterEventIgniters(TypeRegistry& types) {
    types.Add<IgniterInvoke, Igniter>("IgniterInvoke");
    types.Add<IgniterEventReceive, Igniter>("IgniterEventReceive");
    types.Add<IgniterOnSave, Igniter>("IgniterOnSave");
    types.Add<IgniterOnLoad, Igniter>("IgniterOnLoad");
    types.Add<IgniterVariable, Igniter>("IgniterVariable");
}

}  // namespace Tessarin::Core
