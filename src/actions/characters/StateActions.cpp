/*
 * Controls the animation states and gestures of a character. StateAction holds the shared settings
 * and the one Animate that sets or resets a layer, and its two subclasses differ in how PickClip
 * supplies the clip: a single one or a random one from a list. The remaining actions each make one
 * call on the animator: for a layer's weight, the default controller or the end of a gesture.
 */
#include "actions/Families.h"
#include "actions/characters/CharacterAction.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Random.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Characters {
namespace {

using Layer = CharacterAnimation::Layer;

/// Sets a state on a layer, or resets the layer.
class StateAction : public AnimatorAction {
public:
    NESTED_ENUM(Action, Change, Reset);
    NESTED_ENUM(StateKind, StateAsset, AnimationClip);

    Action action = Action::Change;
    StateKind state = StateKind::StateAsset;
    Ref<CharacterState> stateAsset;
    Ref<AvatarMask> avatarMask;
    Layer layer = Layer::Layer1;
    float weight = 1;
    float transitionTime = 0.25f;
    NumberProperty speed{1};

    // Leaves out action, which the subclasses describe themselves under different names, "action_"
    // and "action".
    static void Describe(Type<StateAction>& type) {
        using A = StateAction;
        type.Base<AnimatorAction>().Field("state", &A::state).Field("stateAsset", &A::stateAsset);
        type.Field("avatarMask", &A::avatarMask).Field("layer", &A::layer).Field("weight", &A::weight);
        type.Field("transitionTime", &A::transitionTime).Field("speed", &A::speed);
    }

protected:
    StateAction() : AnimatorAction(Source::Player) {}

    // Asked once per run, and only when a clip is to be set. Null is allowed and leaves the layer
    // as it is.
    virtual Ref<AnimationClip> PickClip() const = 0;

private:
    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) final {
        // Generic, because SetState is called with either a state asset or a clip. An empty
        // reference makes no call, so a missing asset does not reset the layer.
        const auto set = [&](auto what) {
            if (what)
                animator.SetState(what, avatarMask, weight, transitionTime, speed.GetValue(invoker), layer);
        };
        // Comes first, as a reset needs just the transition time and the layer, whatever state
        // holds.
        if (action == Action::Reset) return animator.ResetState(transitionTime, layer);
        if (state == StateKind::StateAsset) return set(stateAsset);
        set(PickClip());
    }
};

class ActionCharacterState final : public StateAction {
public:
    Ref<AnimationClip> stateClip;

    static void Describe(Type<ActionCharacterState>& type) {
        type.Field("action_", &ActionCharacterState::action)
            .Field("stateClip", &ActionCharacterState::stateClip);
    }

    Ref<AnimationClip> PickClip() const override { return stateClip; }
};

class ActionChangeCharacterAnimationRandom final : public StateAction {
public:
    std::vector<Ref<AnimationClip>> stateClip;

    static void Describe(Type<ActionChangeCharacterAnimationRandom>& type) {
        using A = ActionChangeCharacterAnimationRandom;
        type.Field("action", &A::action).Field("stateClip", &A::stateClip);
    }

    Ref<AnimationClip> PickClip() const override {
        // The empty list is caught first, since it has no valid index, and yields null, which
        // Animate skips. The size is passed as the upper end, so this relies on Range leaving that
        // end out: three clips give 0, 1 or 2.
        return stateClip.empty() ? nullptr : stateClip[Random().Range(0, static_cast<int>(stateClip.size()))];
    }
};

class ActionCharacterStateWeight final : public AnimatorAction {
public:
    Layer layer = Layer::Layer1;
    // A property, resolved against the invoker at each run, unlike the plain float weight in
    // StateAction.
    NumberProperty weight{1};

    ActionCharacterStateWeight() : AnimatorAction(Source::Player) {}

    static void Describe(Type<ActionCharacterStateWeight>& type) {
        type.Field("layer", &ActionCharacterStateWeight::layer)
            .Field("weight", &ActionCharacterStateWeight::weight);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override {
        animator.ChangeStateWeight(layer, weight.GetValue(invoker));
    }
};

class ActionCharacterDefaultState final : public AnimatorAction {
public:
    Ref<CharacterState> state;

    ActionCharacterDefaultState() : AnimatorAction(Source::Player) {}

    static void Describe(Type<ActionCharacterDefaultState>& type) {
        type.Field("state", &ActionCharacterDefaultState::state);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override {
        // Without a state the animator keeps its present controller.
        if (state) animator.ResetControllerTopology(state->GetRuntimeAnimatorController());
    }
};

// Has no constructor of its own and so takes the base's default source, where the other actions
// here ask for Source::Player.
class ActionCharacterStopGesture final : public AnimatorAction {
public:
    float transition = 0.2f;

    static void Describe(Type<ActionCharacterStopGesture>& type) {
        type.Field("transition", &ActionCharacterStopGesture::transition);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override { animator.StopGesture(transition); }
};

}  // namespace
}  // namespace Tessarin::Characters

void Tessarin::Core::RegisterCharacterStateActions(TypeRegistry& types) {
    using namespace Characters;
    // Entered under StateAction, whose Describe supplies the shared fields; the three below go
    // directly under AnimatorAction.
    types.Add<ActionCharacterState, StateAction>("ActionCharacterState");
    types.Add<ActionChangeCharacterAnimationRandom, StateAction>("ActionChangeCharacterAnimationRandom");
    types.Add<ActionCharacterStateWeight, AnimatorAction>("ActionCharacterStateWeight");
    types.Add<ActionCharacterDefaultState, AnimatorAction>("ActionCharacterDefaultState");
    types.Add<ActionCharacterStopGesture, AnimatorAction>("ActionCharacterStopGesture");
}
