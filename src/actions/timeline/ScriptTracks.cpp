/*
 * Lets clips on a timeline start action lists, conditions and triggers. An asset creates a
 * behaviour and gives it the owner as invoker; the behaviour is armed when its clip starts and
 * fires from ProcessFrame, where the track's bound object arrives. The three behaviours differ in
 * the bound type and in the method they call on it.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/timeline/TimelineTrack.h"
#include "scripting/triggers/Trigger.h"

namespace Tessarin::Playables {
namespace {

using Core::Actions;
using Core::Conditions;
using Core::Trigger;

/// Runs the bound `T` once each time that its clip starts to play, also after a pause.
template <class T>
class IGenericBehavior : public ClipBehaviour {
public:
    Ref<SceneObject> invoker;

    // Only arms the behaviour, since the bound object is not known until ProcessFrame.
    void OnBehaviourPlay() override { execute = true; }

    void ProcessFrame(float, Ref<Object> binding) override {
        interactable = BoundAs<T>(binding);
        // The order of the test matters. While nothing of type `T` is bound, the exchange is not
        // reached and the flag stays set, so the clip still fires on a later frame that has a
        // binding.
        if (interactable && std::exchange(execute, false)) Execute();
    }

protected:
    virtual void Execute() = 0;

    // Refreshed on every frame and tested before Execute, so overrides may use it without a check.
    Ref<T> interactable;

private:
    bool execute = false;
};

class ActionsBehavior final : public IGenericBehavior<Actions> {
public:
    static constexpr const char* ClipName = "Actions";
    void Execute() override { interactable->Execute(invoker); }
};

class ConditionsBehavior final : public IGenericBehavior<Conditions> {
public:
    static constexpr const char* ClipName = "Conditions";
    void Execute() override { interactable->Interact(invoker); }
};

class TriggerBehavior final : public IGenericBehavior<Trigger> {
public:
    static constexpr const char* ClipName = "Trigger";
    void Execute() override { interactable->Execute(invoker); }
};

template <class Behavior>
struct ScriptAsset : TimelineClip {
    // Any `Behavior` used here has to supply a `ClipName`.
    ScriptAsset() { name = Behavior::ClipName; }

    static void Describe(Type<ScriptAsset>& type) { type.template Base<TimelineClip>(); }

    // A new behaviour per call keeps the armed flag of one clip apart from that of another.
    std::shared_ptr<ClipBehaviour> CreatePlayable(Ref<SceneObject> owner) const {
        const auto behaviour = std::make_shared<Behavior>();
        behaviour->invoker = owner;
        return behaviour;
    }
};

using ActionsAsset = ScriptAsset<ActionsBehavior>;
using ConditionsAsset = ScriptAsset<ConditionsBehavior>;
using TriggerAsset = ScriptAsset<TriggerBehavior>;

using ActionsTrack = TrackOf<ActionsAsset>;
using ConditionsTrack = TrackOf<ConditionsAsset>;
using TriggerTrack = TrackOf<TriggerAsset>;

}  // namespace
}  // namespace Tessarin::Playables

void Tessarin::Core::RegisterScriptTracks(TypeRegistry& types) {
    using namespace Playables;
    types.Add<ActionsAsset>("ActionsAsset");
    types.Add<ConditionsAsset>("ConditionsAsset");
    types.Add<TriggerAsset>("TriggerAsset");
    types.Add<ActionsTrack>("ActionsTrack");
    types.Add<ConditionsTrack>("ConditionsTrack");
    types.Add<TriggerTrack>("TriggerTrack");
}
