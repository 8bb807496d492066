/*
 * Each frame, turns the character's movement into parameters of the model's animator and sees that
 * the helper components it wants stand on that model. EachFrame needs both a character and an
 * animator; it makes the helpers, updates the states and gestures, turns the model and then writes
 * the parameters, while AfterFrame adjusts bones of the finished pose. Dash and OnLand work by
 * raising a smoothed value, which WriteParameters eases back in the frames that follow.
 * ChangeModel swaps the animator under all this and lets go of what belonged to the old model.
 */
#include "characters/animation/CharacterAnimator.h"

#include "characters/animation/CharacterAnimatorEvents.h"
#include "characters/body/CharacterAttachments.h"
#include "characters/body/CharacterFootIK.h"
#include "characters/body/CharacterHandIK.h"
#include "characters/body/CharacterHeadTrack.h"
#include "platform/content/Copy.h"
#include "platform/render/renderers/Renderer.h"

namespace Tessarin::Characters {

namespace {

/// A parameter of the base controller, with the hash of its name.
struct AnimParameter {
    // The hash reads the member, since the argument has been moved from by then. That works only
    // while `name` is declared before `id`, as members are initialised in the order of their
    // declaration.
    explicit AnimParameter(std::string name)
        : name(std::move(name)), id(static_cast<int>(std::hash<std::string>()(this->name))) {}

    std::string name;
    // Serves as the key into `paramValues`; the animator itself is addressed by name.
    int id;
};

namespace Param {

const AnimParameter MoveForward("MoveForward");
const AnimParameter MoveSides("MoveSides");
const AnimParameter TurnSpeed("TurnSpeed");
const AnimParameter Movement("Movement");
const AnimParameter IsGrounded("IsGrounded");
const AnimParameter IsSliding("IsSliding");
const AnimParameter IsDashing("IsDashing");
const AnimParameter VerticalSpeed("VerticalSpeed");
const AnimParameter NormalX("NormalX");
const AnimParameter NormalY("NormalY");
const AnimParameter NormalZ("NormalZ");
const AnimParameter Jump("Jump");
const AnimParameter JumpChain("JumpChain");
const AnimParameter Land("Land");
const AnimParameter LandForce("LandForce");
const AnimParameter TimeScale("TimeScale");

}  // namespace Param

}  // namespace

// `&A::Name` must mean a single method here, so an overloaded one such as SetState or
// CrossFadeGesture would need a cast to pick which.
void CharacterAnimator::Describe(Type<CharacterAnimator>& type) {
    using A = CharacterAnimator;
    type.Field("animator", &A::animator)
        .Field("defaultState", &A::defaultState)
        .Field("stiffBody", &A::stiffBody);
    type.Field("useFootIK", &A::useFootIK).Field("footLayerMask", &A::footLayerMask);
    type.Field("useHandIK", &A::useHandIK).Field("useSmartHeadIK", &A::useSmartHeadIK);
    type.Field("useProceduralLanding", &A::useProceduralLanding);
    type.Field("autoInitializeRagdoll", &A::autoInitializeRagdoll).Field("ragdollMass", &A::ragdollMass);
    type.Field("stableTimeout", &A::stableTimeout).Field("standFaceDown", &A::standFaceDown);
    type.Field("standFaceUp", &A::standFaceUp).Field("timeScaleCoefficient", &A::timeScaleCoefficient);
    type.Operation("PlayGesture", &A::PlayGesture).Operation("StopGesture", &A::StopGesture);
    type.Operation("ResetState", &A::ResetState).Operation("ChangeStateWeight", &A::ChangeStateWeight);
    type.Operation("ChangeModel", &A::ChangeModel).Operation("SetVisibility", &A::SetVisibility);
    type.Operation("SetStiffBody", &A::SetStiffBody).Operation("SetRotationPitch", &A::SetRotationPitch);
    type.Operation("SetRotationYaw", &A::SetRotationYaw).Operation("SetRotationRoll", &A::SetRotationRoll);
}

// Steps by the frame's time, so it should run once a frame for each parameter: a second call would
// move the value further. The velocity carries over from call to call and keeps the motion smooth
// when the target changes.
float CharacterAnimator::AnimFloat::Get(float target, float smoothTime) {
    // Left to creep on, it would end in numbers so small that they are slow to work with.
    if (std::abs(target - value) < 1e-4f) {
        Set(target);
    } else {
        value = SmoothDamp(value, target, velocity, smoothTime, Time::Delta());
    }
    return value;
}

void CharacterAnimator::WhenLoaded() {
    // An inactive model is found too. EachFrame then waits until it becomes active.
    if (!animator) animator = Owner()->GetInChildren<Animator>(Search::IncludeInactive);
}

void CharacterAnimator::WhenCreated() {
    character = Owner()->Get<Character>();
    // A state whose slot is empty gives null, just as no state does, and the animator then keeps
    // its own controller.
    ResetControllerTopology(defaultState ? defaultState->GetRuntimeAnimatorController() : nullptr);
    for (const AnimParameter* smoothed :
         {&Param::MoveForward, &Param::MoveSides, &Param::TurnSpeed, &Param::Movement, &Param::IsGrounded,
          &Param::IsSliding, &Param::IsDashing, &Param::VerticalSpeed, &Param::NormalX, &Param::NormalY,
          &Param::NormalZ, &Param::Jump, &Param::JumpChain, &Param::Land, &Param::LandForce,
          &Param::TimeScale})
        paramValues.emplace(smoothed->id, AnimFloat());
    // As it stands at rest.
    paramValues[Param::IsGrounded.id].Set(1);
    // From 0, both would ease up over the first frames, as if the character were just touching
    // down on ground that tilts.
    paramValues[Param::NormalY.id].Set(1);
}

void CharacterAnimator::ResetControllerTopology(Ref<AnimatorController> controller) {
    if (animator) characterAnimation.Setup(animator, controller);
}

// Makes the helper on the model's object the first time it is wanted and returns the same one from
// then on. Once unwanted it is only withheld from the caller; the component stays on the model and
// is there again when the switch goes back on. The template is defined in this source file, so it
// can be used only from here.
template <class Helper>
Ref<Helper> CharacterAnimator::OnModel(Ref<Helper>& helper, bool wanted) {
    if (!helper && wanted && animator && character) {
        helper = animator->Owner()->Add<Helper>();
        helper->Setup(this);
    }
    return wanted ? helper : nullptr;
}

Ref<CharacterHeadTrack> CharacterAnimator::GetHeadTracker() {
    return OnModel(headTrack, useSmartHeadIK && animator && animator->IsHuman());
}

Ref<CharacterHandIK> CharacterAnimator::GetCharacterHandIK() {
    return OnModel(handIK, useHandIK && animator && animator->IsHuman());
}

Ref<CharacterAttachments> CharacterAnimator::GetCharacterAttachments() {
    if (!characterAttachments && animator) {
        // Unlike the other helpers this one sits on the character's own object. It outlives a
        // change of model and only has to be told the new animator.
        characterAttachments = Owner()->GetOrAdd<CharacterAttachments>();
        characterAttachments->SetAnimator(animator);
    }
    return characterAttachments;
}

Ref<SceneObject> CharacterAnimator::GetHeadTransform() const {
    const Ref<SceneObject> head = animator ? animator->Bone(HumanBone::Head) : nullptr;
    return head ? head : Owner();
}

void CharacterAnimator::EachFrame() {
    if (!character) throw Error("{}", EXC_NO_CHARACTER);
    if (!animator) throw Error("{}", EXC_NO_ANIMATOR);
    // While the model is inactive nothing here moves on: states, gestures and eased parameters
    // resume where they were.
    if (!animator->Owner()->IsActive()) return;
    OnModel(animEvents, true);
    GetCharacterAttachments();
    OnModel(footIK, useFootIK && animator->IsHuman());
    GetCharacterHandIK();
    GetHeadTracker();
    characterAnimation.Update();
    // A ragdoll's model is not turned.
    if (!character->IsRagdoll()) characterRotation.Update(*animator->Owner());
    WriteParameters();
}

void CharacterAnimator::WriteParameters() {
    const Character::State& state = character->GetCharacterState();
    const float runSpeed = character->characterLocomotion.runSpeed;
    // As a share of the run speed: 2 forward at a run speed of 4 gives 0.5. A run speed of 0
    // counts as standing still, which avoids dividing by it.
    const Vec3 pace = runSpeed > 0 ? state.forwardSpeed / runSpeed : Vec3();
    const bool onGround = character->IsGrounded() && state.normal != Vec3();
    // The conjugate of a unit rotation is its inverse, so this brings the normal into the
    // character's own space. In the air, or with no normal, it is straight up, and the parameters
    // ease back to level.
    const Vec3 normal = onGround ? glm::conjugate(Owner()->Rotation()) * state.normal : Axis::Up;

    Animator& model = *animator;
    const auto ease = [&](const AnimParameter& parameter, float target, float smoothTime) {
        model.SetFloat(parameter.name, paramValues[parameter.id].Get(target, smoothTime));
    };
    ease(Param::MoveForward, pace.z, 0.1f);
    ease(Param::MoveSides, pace.x, 0.2f);
    ease(Param::TurnSpeed, state.pivotSpeed, 0.1f);
    ease(Param::Movement, std::hypot(pace.x, pace.z), 0.1f);
    ease(Param::IsGrounded, state.isGrounded, 0.1f);
    ease(Param::IsSliding, state.isSliding, 0.1f);
    ease(Param::IsDashing, state.isDashing, 0.05f);
    ease(Param::VerticalSpeed, state.verticalSpeed, 0.2f);
    // OnLand raises this one; here it only dies away, over about two seconds.
    ease(Param::LandForce, 0, 2);
    // Written without easing, so that a change of time scale shows in the same frame.
    model.SetFloat(Param::TimeScale.name, Time::Scale() * timeScaleCoefficient);
    ease(Param::NormalX, normal.x, NORMAL_SMOOTH);
    ease(Param::NormalY, normal.y, NORMAL_SMOOTH);
    ease(Param::NormalZ, normal.z, NORMAL_SMOOTH);
}

void CharacterAnimator::AfterFrame() {
    // Runs before the stiff body, which therefore has the last word on the bones it sets.
    overrideLateUpdate();
    if (!stiffBody || !animator || !animator->IsRunning() || !animator->IsHuman()) return;
    // Undoes the turn of the hips: if they lean 20 degrees, the spine directly above them leans 20
    // back and the trunk stays upright. The bones further up are then set straight, where the
    // model has them.
    if (const Ref<SceneObject> spine = animator->Bone(HumanBone::Spine))
        spine->SetLocalRotation(glm::conjugate(animator->Bone(HumanBone::Hips)->LocalRotation()));
    for (const HumanBone name : {HumanBone::Chest, HumanBone::UpperChest, HumanBone::Neck}) {
        if (const Ref<SceneObject> bone = animator->Bone(name)) bone->SetLocalRotation({});
    }
}

void CharacterAnimator::Jump(int chain) {
    if (!animator) return;
    // Set ahead of the trigger, so that the jump it starts already finds its place in the chain.
    animator->SetInteger(Param::JumpChain.name, chain);
    animator->SetTrigger(Param::Jump.name);
}

void CharacterAnimator::Dash() {
    // Jumps to full at once, and WriteParameters then eases it towards whether the character is
    // dashing. Even a very short dash shows this way.
    paramValues[Param::IsDashing.id].Set(1);
}

void CharacterAnimator::OnLand(float verticalSpeed) {
    if (!useProceduralLanding || !animator) return;
    AnimFloat& landForce = paramValues[Param::LandForce.id];
    // Both speeds are downward and so negative: landing at -5, with the maximum at -10, gives a
    // force of 0.5.
    landForce.Set(InverseLerp(0, MAX_LAND_FORCE_SPEED, verticalSpeed));
    // Written right away rather than at the next WriteParameters, so that the force is in place
    // when the trigger fires.
    animator->SetFloat(Param::LandForce.name, landForce.value);
    animator->SetTrigger(Param::Land.name);
}

void CharacterAnimator::ChangeModel(Ref<SceneObject> template_) {
    // Checked before anything is touched, so a bad template leaves the present model as it was.
    if (!template_->Get<Animator>()) throw Error("{}", EXC_NO_ANIMATOR);
    character->SetRagdoll(false);
    const Ref<SceneObject> model = CopyOf(template_, Owner());
    model->name = template_->name;
    model->SetLocalPosition({});
    model->SetLocalRotation({});

    const Ref<Animator> old = std::exchange(animator, model->Get<Animator>());
    // The new model goes on with the old one's controller. With no old model it keeps its own.
    ResetControllerTopology(old ? old->controller : nullptr);
    // These helpers sat on the old model's object and go with it; the next frame makes new ones on
    // the new model.
    animEvents = {};
    headTrack = {};
    footIK = {};
    handIK = {};
    // The copy starts unturned, so the easing must start from zero as well. The target stays, and
    // the model turns to it again.
    characterRotation.current = {};
    if (autoInitializeRagdoll) character->InitializeRagdoll();
    if (characterAttachments) characterAttachments->SetAnimator(animator);
    if (!old) return;
    // Until the end of the frame it would run the same graph a second time.
    old->SetEnabled(false);
    Destroy(old->Owner());
}

void CharacterAnimator::SetVisibility(bool visible) {
    if (!animator) return;
    // Only the renderers are switched. With its object inactive instead, EachFrame would return
    // early and the animation would stand still.
    for (const Ref<Renderer> renderer :
         animator->Owner()->GetAllInChildren<Renderer>(Search::IncludeInactive))
        renderer->SetEnabled(visible);
}

}  // namespace Tessarin::Characters
