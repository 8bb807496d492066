/*
 * Provides the base for the states of a machine: an asset with an id, a table from transitions to
 * target states, and empty handlers to override. Initialize ties it to its machine and owner, and
 * has to come before whatever uses either. The table only tells which state follows;
 * MakeTransition leaves the change itself to the machine. Routines run on the owner, and those
 * started by name are remembered so that they can be stopped by name.
 */
#pragma once

#include <map>

#include "platform/content/Type.h"

class Collider;
struct Collision;

namespace Marnel::FSM {

// Only declared here, so code that uses a state's calls to its machine needs the full definition
// as well.
template <class T, class S, class R>
class StateMachine;

/// An argument as the machine's messages write it.
template <DescribedEnum E>
std::string Shown(E member) {
    const std::string type = FullTypeName(typeid(E));
    // Keeps what follows the last dot, so "Game.Mode" with the member Idle gives "Mode.Idle".
    // Without a dot, rfind gives npos, adding 1 wraps to 0, and the whole name stays.
    return type.substr(type.rfind('.') + 1) + '.' + EnumName(member);
}
inline std::string Shown(bool flag) {
    return flag ? "True" : "False";
}

/// One state of a `StateMachine` whose owner is a `T`. `S` names the states and `R` the transitions.
template <class T, class S, class R>
class State : public DataAsset {
public:
    using Machine = StateMachine<T, S, R>;

    S m_StateID{};

    static void Describe(Type<State>& type) { type.Field("m_StateID", &State::m_StateID); }

    void Initialize(Machine& fsm, Ref<T> parent) {
        m_FSM = &fsm;
        m_Parent = parent;
        // Transitions left from an earlier use would make AddTransition refuse the same ones, so
        // they are dropped. BuildTransitions therefore has to run after this.
        m_TransitionDictionary.clear();
    }

    virtual void Enter() {}
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}
    virtual void BuildTransitions() = 0;
    virtual void TriggerEnter(Ref<Collider>) {}
    virtual void TriggerStay(Ref<Collider>) {}
    virtual void TriggerExit(Ref<Collider>) {}
    virtual void CollisionEnter(const Collision&) {}
    virtual void CollisionStay(const Collision&) {}
    virtual void CollisionExit(const Collision&) {}

    S StateID() const { return m_StateID; }
    Ref<T> Parent() const { return m_Parent; }
    Ref<SceneObject> sceneObject() const { return m_Parent->Owner(); }
    Ref<SceneObject> transform() const { return sceneObject(); }
    // Throws before Initialize and after the machine has ended, rather than follow a null pointer.
    Machine& FSM() const {
        if (!m_FSM) throw Error("the state {} belongs to no machine", EnumName(m_StateID));
        return *m_FSM;
    }

    bool AddTransition(R enumTransition, S enumState, bool overwriteIfExists = false) {
        const std::string call =
            fmt::format("{} - State.AddTransition({}, {}, {})", EnumName(m_StateID), Shown(enumTransition),
                        Shown(enumState), Shown(overwriteIfExists));
        const bool exists = m_TransitionDictionary.contains(enumTransition);
        // A refusal leaves the old target in place; only overwriteIfExists replaces it.
        if (exists && !overwriteIfExists) {
            Log::Error("ERROR! {}: trying to add transition that already exists.", call);
            return false;
        }
        m_TransitionDictionary[enumTransition] = enumState;
        if (m_FSM && m_FSM->Debug()) Log::Info("{}: transition {}.", call, exists ? "overwritten" : "added");
        return true;
    }

    bool RemoveTransition(R transition) {
        if (m_TransitionDictionary.erase(transition)) return true;
        Log::Error("ERROR! {} State.RemoveTransition({}): trying to remove a transition that does not exist.",
                   EnumName(m_StateID), Shown(transition));
        return false;
    }

    /// Its own id for a transition that it does not have.
    S GetTransitionState(R transition) const {
        // A caller cannot tell a missing transition from one that leads back to this state.
        const auto found = m_TransitionDictionary.find(transition);
        return found == m_TransitionDictionary.end() ? m_StateID : found->second;
    }

    bool MakeTransition(R transition) { return FSM().MakeTransition(transition); }

    // Routines run on the owner.

    RoutineHandle StartRoutine(Routine routine) { return m_Parent->StartRoutine(std::move(routine)); }
    /// For an owner that has `Routine RoutineNamed(name, value)`.
    RoutineHandle StartRoutine(const std::string& methodName, const Value& value = {}) {
        // Finished routines are dropped at each start by name, which keeps the list from growing
        // without end.
        std::erase_if(namedRoutines, [](const auto& entry) { return !entry.second.IsRunning(); });
        const RoutineHandle started = StartRoutine(m_Parent->RoutineNamed(methodName, value));
        namedRoutines.emplace(methodName, started);
        return started;
    }
    // Several routines may run under one name, and this stops them all. Each is taken out of the
    // list before it is stopped; an unknown name does nothing.
    void StopRoutine(const std::string& methodName) {
        while (const auto entry = namedRoutines.extract(methodName)) entry.mapped().Stop();
    }
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    // Reaches the owner's other routines too, not just those this state started.
    void StopAllRoutines() { m_Parent->StopAllRoutines(); }

private:
    // Lets the machine clear its pointer here.
    friend Machine;

    Ref<T> m_Parent;
    /// The machine clears this when it ends.
    Machine* m_FSM = nullptr;
    std::map<R, S> m_TransitionDictionary;
    std::multimap<std::string, RoutineHandle> namedRoutines;
};

}  // namespace Marnel::FSM
