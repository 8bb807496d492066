/*
 * Lets action lists set animator parameters and layer weights, and change and play tween
 * components. An action that has no component to act on does nothing, and the list goes on. The
 * three tween actions share a base that works out the number, lets the subclass store it, rebuilds
 * the tween on request and then plays it. The function at the end adds the concrete actions to the
 * registry under the names by which content refers to them.
 */
#include "actions/Families.h"
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ActionAnimate final : public InstantAction {
public:
    NESTED_ENUM(ParameterType, Float = 1, Int = 3, Bool = 4, Trigger = 9);

    TargetSceneObject animator;
    std::string parameterName = "Parameter Name";
    // Decides which of the three value fields below is used. A trigger carries no value, so all
    // three are ignored for it.
    ParameterType parameterType = ParameterType::Trigger;
    int parameterInteger = 1;
    float parameterFloat = 1;
    bool parameterBool = true;

    static void Describe(Type<ActionAnimate>& type) {
        using A = ActionAnimate;
        type.Field("animator", &A::animator).Field("parameterName", &A::parameterName);
        type.Field("parameterType", &A::parameterType).Field("parameterInteger", &A::parameterInteger);
        type.Field("parameterFloat", &A::parameterFloat).Field("parameterBool", &A::parameterBool);
    }

    void Run(Ref<SceneObject> invoker) override {
        // The target is resolved against the invoker on every run, so one action can act on
        // different animators.
        const Ref<Animator> found = animator.GetComponent<Animator>(invoker);
        if (!found) return;
        switch (parameterType) {
            case ParameterType::Float: return found->SetFloat(parameterName, parameterFloat);
            case ParameterType::Int: return found->SetInteger(parameterName, parameterInteger);
            case ParameterType::Bool: return found->SetBool(parameterName, parameterBool);
            case ParameterType::Trigger: return found->SetTrigger(parameterName);
        }
    }
};

class ActionAnimatorLayer final : public InstantAction {
public:
    Ref<Animator> animator;
    // Left at their defaults, these two fields set layer 1 to weight 0.
    int layerIndex = 1;
    float weight = 0;

    static void Describe(Type<ActionAnimatorLayer>& type) {
        using A = ActionAnimatorLayer;
        type.Field("animator", &A::animator).Field("layerIndex", &A::layerIndex).Field("weight", &A::weight);
    }

    void Run(Ref<SceneObject>) override {
        if (animator) animator->SetLayerWeight(layerIndex, weight);
    }
};

/// Changes one setting of a tween component and plays it. A tween that exists already takes the change up
/// only with `createTween`.
class TweenSettingAction : public InstantAction {
public:
    // Subclasses use this without a check of their own, because Run returns before Write when it
    // is empty.
    Ref<TweenAnimation> tweenAnimation;
    NumberProperty amount;
    // When false, the new setting is stored and the component is played, but its tween is not
    // rebuilt.
    bool createTween = false;

    static void Describe(Type<TweenSettingAction>& type) {
        using A = TweenSettingAction;
        type.Base<IAction>().Field("tweenAnimation", &A::tweenAnimation).Field("amount", &A::amount);
        type.Field("createTween", &A::createTween);
    }

private:
    // Stores the number in the one setting that the subclass stands for. It must not play the
    // tween itself, since Run does so afterwards.
    virtual void Write(float number) = 0;

    void Run(Ref<SceneObject> invoker) final {
        if (!tweenAnimation) return;
        // The order matters: the setting has to be in place before the tween is created from it,
        // and the tween has to exist in its new form before it plays. With an amount of 0.5 and
        // createTween on, the delay action stores a delay of 0.5, rebuilds, then plays.
        Write(amount.GetValue(invoker));
        if (createTween) tweenAnimation->CreateTween();
        tweenAnimation->Play();
    }
};

class ActionSetTweenDelayValue final : public TweenSettingAction {
    void Write(float number) override { tweenAnimation->delay = number; }
};

class ActionSetTweenEndValue final : public TweenSettingAction {
    // The end value goes through a method, while delay and duration are plain fields.
    void Write(float number) override { tweenAnimation->SetEndValue(number); }
};

class ActionSetTweenTimeValue final : public TweenSettingAction {
    void Write(float number) override { tweenAnimation->duration = number; }
};

}  // namespace

void RegisterAnimatorActions(TypeRegistry& types) {
    types.Add<ActionAnimate, IAction>("ActionAnimate");
    types.Add<ActionAnimatorLayer, IAction>("ActionAnimatorLayer");
    // These three add no fields of their own; what content can set on them is described once, in
    // the base named here.
    types.Add<ActionSetTweenDelayValue, TweenSettingAction>("ActionSetTweenDelayValue");
    types.Add<ActionSetTweenEndValue, TweenSettingAction>("ActionSetTweenEndValue");
    types.Add<ActionSetTweenTimeValue, TweenSettingAction>("ActionSetTweenTimeValue");
}

}  // namespace Tessarin::Core
