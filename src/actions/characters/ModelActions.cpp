/*
 * Changes how a character's body looks and moves: attachments, hands, head, IK flags, model,
 * visibility and blend shapes. Most classes derive from AnimatorAction, whose Animate receives the
 * animator and passes the fields on to it or to a component fetched from it.
 * ActionSetSmartHeadIKState carries its own animator reference instead, and ActionBlendShape works
 * on a scene object as a coroutine that can last several frames.
 */
#include "actions/Families.h"
#include "actions/characters/CharacterAction.h"
#include "characters/body/CharacterAttachments.h"
#include "characters/body/CharacterHandIK.h"
#include "characters/body/CharacterHeadTrack.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "scripting/core/Easing.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Characters {
namespace {

// Attaches an object to a bone, or calls Detach or Remove for that bone. The last two use the bone
// alone; the other settings matter to Attach.
class ActionCharacterAttachment final : public AnimatorAction {
public:
    NESTED_ENUM(Action, Attach, Detach, Remove);

    Action action = Action::Attach;
    HumanBone bone = HumanBone::RightHand;
    TargetSceneObject instance;
    Space space = Space::Self;
    Vec3 position;
    Vec3 rotation;

    static void Describe(Type<ActionCharacterAttachment>& type) {
        using A = ActionCharacterAttachment;
        type.Field("action", &A::action).Field("bone", &A::bone).Field("instance", &A::instance);
        type.Field("space", &A::space).Field("position", &A::position).Field("rotation", &A::rotation);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override {
        const Ref<CharacterAttachments> attachments = animator.GetCharacterAttachments();
        // A character without this component is left as it is; nothing is created here.
        if (!attachments) return;
        if (action == Action::Attach)
            attachments->Attach(bone, instance.GetSceneObject(invoker), position, FromEuler(rotation), space);
        if (action == Action::Detach) attachments->Detach(bone);
        if (action == Action::Remove) attachments->Remove(bone);
    }
};

class ActionCharacterHand final : public AnimatorAction {
public:
    NESTED_ENUM(Action, Reach, LetGo);

    Action action = Action::Reach;
    CharacterHandIK::Limb hand{};
    TargetSceneObject reachTarget;
    float duration = 0.5f;

    static void Describe(Type<ActionCharacterHand>& type) {
        using A = ActionCharacterHand;
        type.Field("action", &A::action).Field("hand", &A::hand).Field("reachTarget", &A::reachTarget);
        type.Field("duration", &A::duration);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override {
        const Ref<CharacterHandIK> hands = animator.GetCharacterHandIK();
        if (!hands) return;
        // Returns before reachTarget is resolved, so the target plays no part in letting go.
        if (action == Action::LetGo) return hands->LetGo(hand, duration);
        hands->Reach(hand, reachTarget.GetTransform(invoker), duration);
    }
};

class ActionHeadTrack final : public AnimatorAction {
public:
    NESTED_ENUM(TrackState, TrackTarget, Untrack);

    TrackState trackState = TrackState::TrackTarget;
    TargetSceneObject trackTarget;
    // Used by Track only; Untrack goes at the fixed MOVE_HEAD_SPEED.
    float speed = 0.5f;

    static void Describe(Type<ActionHeadTrack>& type) {
        using A = ActionHeadTrack;
        type.Field("trackState", &A::trackState)
            .Field("trackTarget", &A::trackTarget)
            .Field("speed", &A::speed);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override {
        const Ref<CharacterHeadTrack> head = animator.GetHeadTracker();
        if (!head) return;
        if (trackState == TrackState::Untrack) return head->Untrack(CharacterHeadTrack::MOVE_HEAD_SPEED);
        // A selector that finds nothing just skips the call; it does not count as Untrack, so a
        // target set earlier is not cleared here.
        if (const Ref<SceneObject> seen = trackTarget.GetTransform(invoker)) head->Track(seen, speed);
    }
};

// Switches one of three IK flags on the animator, chosen by part, and leaves the other two alone.
class ActionCharacterIK final : public AnimatorAction {
public:
    NESTED_ENUM(Part, Head, Hands, Feet);

    Part part = Part::Head;
    BoolProperty enable;

    ActionCharacterIK() : AnimatorAction(Source::Player) {}

    static void Describe(Type<ActionCharacterIK>& type) {
        type.Field("part", &ActionCharacterIK::part).Field("enable", &ActionCharacterIK::enable);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override {
        if (part == Part::Head) animator.useSmartHeadIK = enable.GetValue(invoker);
        if (part == Part::Hands) animator.useHandIK = enable.GetValue(invoker);
        if (part == Part::Feet) animator.useFootIK = enable.GetValue(invoker);
    }
};

// Writes the same flag as ActionCharacterIK with Part::Head, but on an animator referenced
// directly and from a plain bool, so the invoker is not consulted.
class ActionSetSmartHeadIKState final : public InstantAction {
public:
    Ref<CharacterAnimator> characterAnimator;
    bool state = false;

    static void Describe(Type<ActionSetSmartHeadIKState>& type) {
        using A = ActionSetSmartHeadIKState;
        type.Field("characterAnimator", &A::characterAnimator).Field("state", &A::state);
    }

    void Run(Ref<SceneObject>) override {
        if (characterAnimator) characterAnimator->useSmartHeadIK = state;
    }
};

class ActionCharacterModel final : public AnimatorAction {
public:
    Ref<SceneObject> modelTemplate;

    static void Describe(Type<ActionCharacterModel>& type) {
        type.Field("modelTemplate", &ActionCharacterModel::modelTemplate);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject>) override {
        if (modelTemplate) animator.ChangeModel(modelTemplate);
    }
};

class ActionCharacterVisibility final : public AnimatorAction {
public:
    BoolProperty visible{true};

    ActionCharacterVisibility() : AnimatorAction(Source::Invoker) {}

    static void Describe(Type<ActionCharacterVisibility>& type) {
        type.Field("visible", &ActionCharacterVisibility::visible);
    }

    void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) override {
        animator.SetVisibility(visible.GetValue(invoker));
    }
};

// Moves one named blend shape to a goal weight on the skinned meshes of an object. FindMorphs
// records where each mesh starts, and Ease writes the weights frame by frame.
class ActionBlendShape final : public IAction {
public:
    TargetSceneObject skinnedMeshRenderer;
    StringProperty blendShape;
    // Zero or less writes the goal weight at once, without waiting a frame.
    float duration = 0;
    NumberProperty weight;

    static void Describe(Type<ActionBlendShape>& type) {
        using A = ActionBlendShape;
        type.Field("skinnedMeshRenderer", &A::skinnedMeshRenderer).Field("blendShape", &A::blendShape);
        type.Field("duration", &A::duration).Field("weight", &A::weight);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // The goal and the morph list are worked out once, as arguments to Ease, so a variable
        // that changes during the ease does not move the goal.
        if (const Ref<SceneObject> object = skinnedMeshRenderer.GetSceneObject(target))
            co_yield Ease(object, FindMorphs(*object, target), weight.GetValue(target));
        co_yield NextAction;
    }

private:
    // One mesh to change, with its own index for the shape and its weight before the first write.
    // Ease interpolates from that fixed weight, as reading the current one back would compound the
    // easing.
    struct Morph {
        Ref<SkinnedMeshRenderer> renderer;
        int index;
        float from;
    };

    /// Ends early, having written nothing more, if the object is destroyed on the way.
    Routine Ease(Ref<SceneObject> object, std::vector<Morph> morphs, float goal) {
        const double start = Time::ExactNow();
        for (;;) {
            // The difference is taken in double and narrowed afterwards, which keeps it precise
            // when the clock is large. With duration 0.5 and 0.125 elapsed t is 0.25; a late frame
            // at 0.6 gives 1.2, clamped to 1.
            const float t =
                duration > 0 ? Clamp01(static_cast<float>(Time::ExactNow() - start) / duration) : 1;
            for (const auto& [renderer, index, from] : morphs) {
                // A renderer that has gone is skipped while the others carry on.
                if (renderer) renderer->SetBlendShapeWeight(index, Easing::QuadInOut(from, goal, t));
            }
            // Tested after the write, so that the goal is written before the routine ends, and
            // before the yield, so that a zero duration ends in the same frame.
            if (t >= 1) co_return;
            co_yield NextFrame{};
            if (!object) co_return;
        }
    }

    // Collects the renderers whose model has the shape. If there are none, Ease still waits out
    // the duration without writing anything.
    std::vector<Morph> FindMorphs(const SceneObject& object, Ref<SceneObject> target) const {
        std::vector<Morph> morphs;
        for (const Ref<SkinnedMeshRenderer> renderer : object.GetAllInChildren<SkinnedMeshRenderer>()) {
            // Looked up per renderer, as each model can hold the shape at another index. A
            // renderer without a model gets -1 and is dropped by the test below.
            const int index =
                renderer->model ? renderer->model->BlendShapeIndex(blendShape.GetValue(target)) : -1;
            if (index >= 0) morphs.push_back({renderer, index, renderer->GetBlendShapeWeight(index)});
        }
        return morphs;
    }
};

}  // namespace
}  // namespace Tessarin::Characters

// Enters each class under its own name as a string, together with a base class.
void Tessarin::Core::RegisterCharacterModelActions(TypeRegistry& types) {
    using namespace Characters;
    types.Add<ActionCharacterAttachment, AnimatorAction>("ActionCharacterAttachment");
    types.Add<ActionCharacterHand, AnimatorAction>("ActionCharacterHand");
    types.Add<ActionHeadTrack, AnimatorAction>("ActionHeadTrack");
    types.Add<ActionCharacterIK, AnimatorAction>("ActionCharacterIK");
    types.Add<ActionCharacterModel, AnimatorAction>("ActionCharacterModel");
    types.Add<ActionCharacterVisibility, AnimatorAction>("ActionCharacterVisibility");
    types.Add<ActionSetSmartHeadIKState, IAction>("ActionSetSmartHeadIKState");
    types.Add<ActionBlendShape, IAction>("ActionBlendShape");
}
