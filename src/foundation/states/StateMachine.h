/*
 * Copies each usable state asset, files the copies in a map by id, and lets at most one state be
 * current. A request for a change, by transition, id or state, passes through `ChangeTo`, which
 * refuses the state that is already current, and then `InternalChangeState`, which runs `Exit`,
 * the swap and `Enter`; a revert goes straight to the latter. Hooks reach only the current state
 * and are dropped while there is none. The map, the current state, the history and the list of
 * copies hold their references separately, so a state can leave one and stay in another.
 */
#pragma once

#include "foundation/states/State.h"
#include "platform/content/Copy.h"

namespace Marnel::FSM {

/// A finite-state machine that runs on copies of state assets. Its owner, a component, forwards the hooks
/// that the states need, and calls `Destroy` when it ends. Misuse is logged and answered with false.
template <class T, class S, class R>
class StateMachine {
public:
    using StateRef = Ref<State<T, S, R>>;

    StateMachine(Ref<T> parent, const std::vector<Ref<DataAsset>>& states, S initialState, bool debug = false,
                 bool trackStates = false)
        : StateMachine(parent, states, debug, trackStates) {
        SetInitialState(initialState);
    }

    /// In no state until `SetInitialState`.
    StateMachine(Ref<T> parent, const std::vector<Ref<DataAsset>>& states, bool debug, bool trackStates)
        : m_Parent(parent), m_TrackStates(trackStates), m_Debug(debug) {
        for (const Ref<DataAsset> asset : states) {
            // A null asset or one of another type is logged and skipped; the machine is still
            // built from the rest.
            if (!asset.template As<State<T, S, R>>()) {
                Log::Error("State {} is not subclass of {}", asset ? asset->GetType().name : "null",
                           TypeOf<State<T, S, R>>().name);
                continue;
            }
            const StateRef copy = copies.emplace_back(CopyOf(asset).template As<State<T, S, R>>());
            // Overwriting is allowed here, so of two assets with the same id the later one is
            // found by id. The earlier stays in `copies` until `Destroy`.
            AddState(copy, true);
            // States listed later are not in the map yet. That does no harm to transitions, which
            // name their target by id: `ChangeState` looks the id up only when the transition is
            // made.
            copy->Initialize(*this, parent);
            copy->BuildTransitions();
        }
    }

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    // Runs no `Exit` and destroys no copy, which is the work of `Destroy`. It only cuts the
    // states' way back, so that one that outlives the machine does not point to freed memory.
    ~StateMachine() { DisownStates(); }

    bool TrackStates() const { return m_TrackStates; }
    void SetTrackStates(bool track) { m_TrackStates = track; }
    bool Debug() const { return m_Debug; }
    void SetDebug(bool debug) { m_Debug = debug; }

    StateRef CurrentState() const { return m_CurrentState; }
    std::string CurrentStateName() const { return NameOf(m_CurrentState); }
    // Compares objects, not ids: once the current state's entry has been overwritten, this is
    // false for its id.
    bool IsInState(S id) const { return m_CurrentState && m_CurrentState == Find(id); }
    // The exact type only; a base class of the current state's type does not match.
    bool IsInState(const TypeInfo& type) const {
        return m_CurrentState && &m_CurrentState->GetType() == &type;
    }

    /// By id or by state. Only the first call counts, even if it fails.
    template <class IdOrState>
    void SetInitialState(IdOrState state) {
        // The flag is set before the change, so a second call from inside the first state's
        // `Enter` is refused too.
        if (std::exchange(m_DidSetInitialState, true)) {
            Refuse(Call("SetInitialState", state), "initial state already set.");
        } else {
            ChangeState(state);
        }
    }

    /// False, silently, if the current state has no such way out.
    bool MakeTransition(R transition) {
        if (!m_CurrentState) {
            return Refuse(Call("MakeTransition", transition),
                          "current state is null. Did you forget to set the initial state?");
        }
        const S target = m_CurrentState->GetTransitionState(transition);
        // An answer equal to the current state's own id counts as no way out. Stopping here keeps
        // it from reaching `ChangeTo`, which would log an error.
        return target != m_CurrentState->StateID() && ChangeState(target);
    }

    bool ChangeState(S id) {
        const StateRef state = Find(id);
        return state ? ChangeTo(state, id) : Refuse(Call("ChangeState", id), "state not found in FSM.");
    }
    bool ChangeState(StateRef state) {
        return state ? ChangeTo(state, state) : Refuse(Call("ChangeState", state), "called with null state.");
    }

    // Only files the state under its id. It is not initialized, builds no transitions and does not
    // join `copies`, so `Destroy` lets go of it without destroying it.
    bool AddState(StateRef state, bool overwriteIfExists = false) {
        const S id = state ? state->StateID() : S{};
        const std::string call = Call("AddState", id, state, overwriteIfExists);
        if (!state) return Refuse(call, "called with null state.");
        const bool exists = m_StatesDictionary.contains(id);
        if (exists && !overwriteIfExists) return Refuse(call, "trying to add state that already exists.");
        m_StatesDictionary[id] = state;
        if (m_Debug) Log::Info("{}: state {}.", call, exists ? "overwritten" : "added");
        return true;
    }

    /// A current state that is forced out gets no `Exit`.
    bool RemoveState(S id, bool forceIfCurrent = false) {
        const std::string call = Call("RemoveState", id, forceIfCurrent);
        const StateRef state = Find(id);
        if (!state) return Refuse(call, "trying to remove a state that does not exist.");
        if (state == m_CurrentState) {
            if (!forceIfCurrent) return Refuse(call, "trying to remove current state.");
            Warn(call, "removing current state.");
            m_CurrentState = nullptr;
        }
        // Only a warning: the stack keeps its reference, so a later revert can still enter the
        // removed state.
        if (m_TrackStates && std::ranges::count(m_StateStack, state) > 0) {
            Warn(call, "removed state is in state stack.");
        }
        return m_StatesDictionary.erase(id) > 0;
    }

    // The state is still current while its `Exit` runs. Afterwards `ChangeState` can enter a state
    // again, but `SetInitialState` stays used up.
    void ClearCurrentState() {
        if (m_CurrentState) m_CurrentState->Exit();
        m_CurrentState = nullptr;
    }

    void RevertToPreviousState() {
        const std::string call = Call("RevertToPreviousState");
        if (!m_TrackStates)
            return Warn(call, "stack is not enabled. Please enable before calling this method.");
        // The top entry stands for the state being left. With A, B on the stack, B is dropped and
        // A, now the last, is entered; with A alone, nothing remains and the current state stays
        // as it is.
        if (HasHistory()) m_StateStack.pop_back();
        if (!HasHistory())
            return Warn(call, "state stack is empty. Current state: " + CurrentStateName() + ".");
        if (m_Debug) Log::Info("{}: {}", call, NameOf(m_StateStack.back()));
        // False, because the state is already on the stack and would otherwise be there twice.
        InternalChangeState(m_StateStack.back(), false);
    }

    bool HasHistory() const { return !m_StateStack.empty(); }
    void ClearHistory() {
        if (!m_TrackStates) return Warn(Call("ClearHistory"), "stack is not enabled. No changes.");
        m_StateStack.clear();
    }

    void FrameUpdate() { Forward(&Base::FrameUpdate); }
    void PhysicsUpdate() { Forward(&Base::PhysicsUpdate); }
    void TriggerEnter(Ref<Collider> other) { Forward(&Base::TriggerEnter, other); }
    void TriggerStay(Ref<Collider> other) { Forward(&Base::TriggerStay, other); }
    void TriggerExit(Ref<Collider> other) { Forward(&Base::TriggerExit, other); }
    void CollisionEnter(const Collision& collision) { Forward(&Base::CollisionEnter, collision); }
    void CollisionStay(const Collision& collision) { Forward(&Base::CollisionStay, collision); }
    void CollisionExit(const Collision& collision) { Forward(&Base::CollisionExit, collision); }

    // The order matters: `Exit` runs while the states still have their machine, and the states are
    // disowned while `copies` and the map still list them.
    void Destroy() {
        ClearCurrentState();
        if (m_TrackStates) ClearHistory();
        DisownStates();
        // The list is emptied before the first copy is destroyed, so a second call finds nothing
        // to destroy.
        for (const StateRef copy : std::exchange(copies, {})) ::Destroy(copy);
        m_StatesDictionary.clear();
        m_Parent = nullptr;
    }

private:
    using Base = State<T, S, R>;

    static std::string NameOf(StateRef state) { return state ? state->GetType().name : "null"; }

    /// How a message names the operation that it is about.
    template <class... Args>
    static std::string Call(std::string_view operation, Args... arguments) {
        // Goes unused when an operation has no arguments, as in `RevertToPreviousState`.
        // References are shown by the type's name, other values by `Shown`.
        [[maybe_unused]] const auto show = []<class A>(A argument) {
            if constexpr (IsInstanceOf<A, Ref>) {
                return NameOf(argument);
            } else {
                return Shown(argument);
            }
        };
        const std::vector<std::string> texts{show(arguments)...};
        return fmt::format("StateMachine<{}>.{}({})", TypeOf<T>().name, operation, fmt::join(texts, ", "));
    }

    static bool Refuse(const std::string& call, std::string_view reason) {
        Log::Error("ERROR! {}: {}", call, reason);
        return false;
    }
    static void Warn(const std::string& call, std::string_view what) {
        Log::Warning("WARNING! {}: {}", call, what);
    }

    StateRef Find(S id) const {
        const auto found = m_StatesDictionary.find(id);
        return found == m_StatesDictionary.end() ? nullptr : found->second;
    }

    template <class IdOrState>
    bool ChangeTo(StateRef state, IdOrState asked) {
        // `asked` serves only the message. As objects are compared, a replacement filed under the
        // current state's id can still be entered.
        if (state == m_CurrentState) {
            return Refuse(Call("ChangeState", asked), "new state is the same as the current state.");
        }
        InternalChangeState(state, true);
        return true;
    }

    // `newState` is taken by value because a revert passes the stack's last element, which a
    // change made inside `Enter` could move by growing the stack.
    void InternalChangeState(StateRef newState, bool isNewState) {
        const auto trace = [&](const std::string& step) {
            if (m_Debug) Log::Info("{}{}.", Call("InternalChangeState", newState), step);
        };
        trace("");
        if (m_CurrentState) {
            trace(": leaving current state " + CurrentStateName());
            m_CurrentState->Exit();
        }
        // Current before it is entered, so that a transition from inside `Enter` is a whole change of its
        // own.
        m_CurrentState = newState;
        trace(": entering new state " + CurrentStateName());
        newState->Enter();
        if (isNewState && m_TrackStates) m_StateStack.push_back(newState);
    }

    template <class Hook, class... Args>
    void Forward(Hook hook, Args&... arguments) {
        if (m_CurrentState) std::invoke(hook, *m_CurrentState, arguments...);
    }

    void DisownStates() {
        const auto disown = [this](StateRef state) {
            // A state that has since been given to another machine keeps that link.
            if (state && state->m_FSM == this) state->m_FSM = nullptr;
        };
        // Both lists are needed: overwritten or removed copies are only in `copies`, and states
        // added from outside are only in the map.
        std::ranges::for_each(copies, disown);
        for (const auto& entry : m_StatesDictionary) disown(entry.second);
    }

    Ref<T> m_Parent;
    std::map<S, StateRef> m_StatesDictionary;
    // Null before the first change and after a clear or forced removal; may be a state that the
    // map no longer holds.
    StateRef m_CurrentState;
    std::vector<StateRef> m_StateStack;
    /// The states that it made, and so destroys.
    std::vector<StateRef> copies;
    bool m_DidSetInitialState = false;
    bool m_TrackStates;
    bool m_Debug;
};

}  // namespace Marnel::FSM
