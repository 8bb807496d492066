/*
 * Steps every enabled animator once a frame and turns its graph, controller or clip into a pose. A
 * step runs the source, lays the imposed clips over it, applies the pose, solves the limbs of a
 * humanoid and last delivers the events passed. The playing nodes, the binding and the rig are
 * made when first needed and then kept. Parameters are stored by name, and the numeric ids are
 * looked up in a table shared by all animators.
 */
#include "platform/animation/Animator.h"

#include <mutex>
#include <unordered_map>

#include "platform/content/Type.h"
#include "platform/core/Roster.h"
#include "platform/core/Time.h"

namespace {

// Holds the enabled animators only: they join in `WhenEnabled` and leave in `WhenDisabled`.
PerRun<Roster<Animator>> animators;

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    using A = Animator;
    type.Field("controller", &A::controller, &A::SetController).Field("clip", &A::clip);
    type.Field("startState", &A::startState).Field("startTime", &A::startTime).Field("speed", &A::speed);
    type.Field("unscaledTime", &A::unscaledTime).Field("events", &A::events);
    type.Property("state", [](A& animator) { return animator.CurrentState().name; });
    // Content sets parameters by name.
    using Name = const std::string&;
    // These setters also have an overload that takes a number, so a bare member pointer would be
    // ambiguous; the lambdas pick the one by name.
    type.Operation("SetFloat", [](A& animator, Name name, float value) { animator.SetFloat(name, value); });
    type.Operation("SetBool", [](A& animator, Name name, bool value) { animator.SetBool(name, value); });
    type.Operation("SetTrigger", [](A& animator, Name name) { animator.SetTrigger(name); });
    type.Operation("ResetTrigger", [](A& animator, Name name) { animator.ResetTrigger(name); });
    type.Operation("SetInteger", &A::SetInteger).Operation("SetLayerWeight", &A::SetLayerWeight);
    type.Operation("Play", &A::Play).Operation("Play", &A::PlayAt).Operation("CrossFade", &A::CrossFade);
    // A member pointer carries no default argument, so this second form supplies the default fade.
    type.Operation("CrossFade", [](A& animator, const std::string& state) { animator.CrossFade(state); });
}

void Animator::AdvanceAll() {
    animators->ForEach([](Animator& animator) {
        Guarded(&animator,
                [&] { animator.Advance(animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    });
}

void Animator::WhenLoaded() {
    if (startState.empty() || !controller) return;
    // Tries the state on a playable that is thrown away, so that a wrong name fails at loading and
    // not at the first step.
    if (!ControllerPlayable(controller).Play(startState)) throw Error("there is no state \"{}\"", startState);
}

void Animator::WhenEnabled() {
    // Made before the first step, and so from objects that this animator has not yet posed.
    // Enabling it again keeps the same binding.
    Binding();
    animators->Add(this);
}

void Animator::WhenDisabled() {
    animators->Remove(this);
    // If only the component was switched off, it goes on later from where it was. If the object is
    // inactive, the parameters and playing nodes are dropped and the next step begins anew; a
    // graph from `SetOutput` stays.
    if (Owner()->IsActive()) return;
    parameters = {};
    ownController.reset();
    ownClip.reset();
}

float Animator::GetFloat(const std::string& name) const {
    if (const float* value = parameters.Find(name)) return *value;
    return controller && controller->parameters.contains(name) ? controller->parameters.at(name) : 0;
}

namespace {

struct HashedNames {
    std::mutex lock;
    std::unordered_map<int, std::string> names;
};

HashedNames& Hashed() {
    // Made at the first call, so that initialisers of static ids in other files can use it
    // whatever order they run in.
    static HashedNames hashed;
    return hashed;
}

}  // namespace

int Animator::StringToHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    // The cast gives bytes above 127 the same value whether or not `char` is signed, and the
    // unsigned product wraps, so the id depends on the text alone.
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const int id = static_cast<int>(hash);
    HashedNames& hashed = Hashed();
    const std::scoped_lock held(hashed.lock);
    // The first call stores the name and later calls with it find the same entry. Another name
    // with that number is refused, since `NameOf` could not tell the two apart.
    const auto [entry, added] = hashed.names.try_emplace(id, name);
    if (!added && entry->second != name)
        throw Error("The parameters \"{}\" and \"{}\" have the same hash", entry->second, name);
    return id;
}

const std::string& Animator::NameOf(int id) {
    HashedNames& hashed = Hashed();
    const std::scoped_lock held(hashed.lock);
    const auto found = hashed.names.find(id);
    if (found == hashed.names.end()) throw Error("No parameter name has the hash {}", id);
    // The reference outlives the lock: entries are never removed, and a growing `unordered_map`
    // does not move them.
    return found->second;
}

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    // The start state named one of the old controller's states. Dropping the playable as well
    // restarts even a controller that is set again; the parameters keep their values.
    startState.clear();
    ownController.reset();
}

const std::shared_ptr<ControllerPlayable>& Animator::OwnPlayable() {
    if (!controller) {
        ownController.reset();
    } else if (!ownController || ownController->Controller() != controller) {
        ownController = std::make_shared<ControllerPlayable>(controller);
        // The first state is played by name too, since that is how `startTime` reaches it.
        ownController->Play(startState.empty() ? ownController->CurrentState().name : startState, 0,
                            startTime);
    }
    return ownController;
}

void Animator::GoTo(const std::string& state, float fade, std::optional<float> normalizedTime) {
    // Having no controller ends in the same warning as an unknown state.
    if (!OwnPlayable() || !ownController->Play(state, fade, normalizedTime))
        Log::Write(Log::Level::Warning, fmt::format("The animator has no state \"{}\"", state), this);
}

void Animator::Play(const std::string& state) {
    GoTo(state, 0, {});
}

void Animator::PlayAt(const std::string& state, float normalizedTime) {
    GoTo(state, 0, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    const AnimatorStateInfo current = CurrentState();
    // A finished attack that is asked for again must start over, so a clip that does not loop gets
    // time 0. A loop gets no time and runs on.
    const bool playsAgain = current.name == state && current.clip && !current.clip->loop;
    GoTo(state, seconds, playsAgain ? std::optional(0.0f) : std::nullopt);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    return OwnPlayable() ? ownController->CurrentState(layer) : AnimatorStateInfo();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (OwnPlayable()) Guarded(this, [&] { ownController->SetLayerWeight(layer, weight); });
}

void Animator::Impose(Ref<AnimationClip> imposedClip, double time, float weight) {
    // Only a step empties the list, so an animator that is not running must not collect clips.
    if (imposedClip && IsRunning()) imposed.push_back({imposedClip, time, Clamp01(weight)});
}

HumanoidRig& Animator::Rig() {
    return rig ? *rig : rig.emplace(Owner());
}

PoseBinding& Animator::Binding() {
    if (binding) return *binding;
    binding.emplace(Owner());
    for (const auto& member : EnumOf<HumanBone>().members)
        binding->Hold(Bone(static_cast<HumanBone>(member.value)));
    return *binding;
}

Playable* Animator::Root() {
    // A given graph comes before the controller, and the controller before the clip. With none of
    // them a step still applies the imposed clips.
    if (output) return output.get();
    if (OwnPlayable()) return ownController.get();
    if (!clip) return nullptr;
    if (!ownClip || ownClip->clip != clip) {
        ownClip = std::make_shared<ClipPlayable>(clip);
        // `startTime` is a share of the clip: 0.25 of a clip of 2 seconds starts at 0.5.
        ownClip->time = startTime * clip->length;
    }
    return ownClip.get();
}

void Animator::Advance(float delta) {
    PlayContext context{Binding(), parameters};
    pose.entries.clear();
    if (Playable* root = Root()) root->Run(context, delta * speed, 1, pose);
    // After the run, so that the transitions in it have had their chance to use the triggers.
    parameters.ClearUsedTriggers();
    // Taking the list empties it, which is what limits a clip to one step. Clips go on in the
    // order they were imposed, so a later one lies on top.
    for (const Imposed& over : std::exchange(imposed, {})) {
        Pose layer;
        binding->Sample(*over.clip, over.time, layer);
        binding->Overlay(pose, layer, over.weight);
    }
    // The parameters go along because a track may drive one of them in place of a channel.
    binding->Apply(pose, &parameters);
    if (IsHuman()) SolveIk();
    // Last, so that handlers find the finished pose and can change state without disturbing this
    // step.
    Deliver(context.events);
}

void Animator::SolveIk() {
    Owner()->Notify([&](Component& component) {
        // The listeners set their goals on the posed bones first, and the rig is then solved once
        // for all. `rig` is filled by now, as `IsHuman` in `Advance` has made it.
        if (auto* listener = dynamic_cast<IkListener*>(&component)) listener->WhenSolvingIk(*rig);
    });
    rig->Solve();
}

void Animator::Deliver(const std::vector<PlayContext::PassedEvent>& passed) {
    for (const auto& [event, weight] : passed) {
        // What content has bound comes before the listeners. An event that nothing is bound to
        // still reaches them.
        if (const auto bound = events.find(event.name); bound != events.end()) bound->second.Raise();
        Owner()->Notify([&](Component& component) {
            if (auto* listener = dynamic_cast<AnimationEventListener*>(&component))
                listener->WhenAnimationEvent(event, weight);
        });
    }
}
