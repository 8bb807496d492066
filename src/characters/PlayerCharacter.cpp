/*
 * Turns keys, touch stick and pointer into orders for the character's locomotion. Each frame one
 * handler, chosen by the input type, sets a direction or a target, and the base class then moves
 * the character by it. The axis modes share ReadAxes, whose eased value is kept from frame to
 * frame, while the pointer modes share PointerRay.
 */
#include "characters/PlayerCharacter.h"

#include "characters/interaction/TouchStickManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "scripting/core/Hooks.h"
#include "scripting/interface/EventSystemManager.h"

namespace Tessarin::Characters {

void PlayerCharacter::Describe(Type<PlayerCharacter>& type) {
    using P = PlayerCharacter;
    type.Field("inputType", &P::inputType).Field("mouseButtonMove", &P::mouseButtonMove);
    type.Field("mouseLayerMask", &P::mouseLayerMask).Field("invertAxis", &P::invertAxis);
    type.Field("jumpKey", &P::jumpKey).Field("uiConstrained", &P::uiConstrained);
    type.Field("useAcceleration", &P::useAcceleration).Field("acceleration", &P::acceleration);
    type.Field("deceleration", &P::deceleration).Field("forceDisplayTouchstick", &P::forceDisplayTouchstick);
}

void PlayerCharacter::WhenCreated() {
    Owner()->GetOrAdd<HookPlayer>();
    Character::WhenCreated();
    std::optional<OnLoadSceneData>& arrival = *ON_LOAD_SCENE_DATA;
    if (!arrival || !arrival->active) return;
    // Comes after Character::WhenCreated, which has already noted the starting place, so ResetData
    // returns there and not to the arrival point. Consume then keeps a player created later from
    // using the same arrival.
    Place({arrival->position, arrival->rotation});
    arrival->Consume();
}

void PlayerCharacter::EachFrame() {
    // The manager is called only when the need for a stick changes, not in each frame.
    if (UsesTouchStick() != showsStick) {
        showsStick = !showsStick;
        TouchStickManager::Instance()->SetVisibility(showsStick && IsControllable());
    }
    if (!IsControllable() || IsRagdoll()) {
        // Forgets the eased input, so that when control returns the character starts from rest and
        // not with its old speed.
        axes = {};
    } else if (Time::Delta() > 0) {
        switch (inputType) {
            case INPUT_TYPE::PointAndClick: UpdateInputPointClick(); break;
            case INPUT_TYPE::Directional: UpdateInputDirectional(); break;
            case INPUT_TYPE::FollowPointer: UpdateInputFollowPointer(); break;
            case INPUT_TYPE::SideScrollX: UpdateInputSideScroll(Axis::Right); break;
            case INPUT_TYPE::SideScrollZ: UpdateInputSideScroll(Axis::Forward); break;
            case INPUT_TYPE::TankControl: UpdateInputTank(); break;
        }
        if (Input::WentDown(jumpKey)) Jump();
    }
    // Runs last, so the locomotion moves by the direction set above in this same frame.
    Character::EachFrame();
}

bool PlayerCharacter::UsesTouchStick() const {
    if (inputType == INPUT_TYPE::PointAndClick || inputType == INPUT_TYPE::FollowPointer) return false;
    return inputType == INPUT_TYPE::Directional || forceDisplayTouchstick || *TouchStickManager::FORCE_USAGE;
}

Vec2 PlayerCharacter::ReadAxes() {
    const Vec2 stick = showsStick ? TouchStickManager::Instance()->GetDirection(this) : Vec2();
    const Vec2 keys(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    // Keys win over the stick as soon as either axis is not zero; the two are never added.
    const Vec2 wanted = keys == Vec2() ? stick : keys;
    // With a rate of 8 and a frame of 1/60 second the input moves by about 0.13, so it is full
    // after 1/8 second. A straight reversal from 1 to -1 has equal lengths and so uses
    // `acceleration`.
    const float rate = glm::length(wanted) >= glm::length(axes) ? acceleration : deceleration;
    axes = useAcceleration ? Vec2(MoveTowards(Vec3(axes, 0), Vec3(wanted, 0), rate * Time::Delta())) : wanted;
    return axes;
}

std::optional<Ray> PlayerCharacter::PointerRay() const {
    if (uiConstrained && EventSystemManager::Instance()->IsPointerOverUI()) return std::nullopt;
    return MainCamera().ScreenPointToRay(Input::MousePosition());
}

void PlayerCharacter::UpdateInputDirectional() {
    const Vec2 input = ReadAxes();
    characterLocomotion.SetDirectionalDirection(input == Vec2() ? Vec3() : AsSeenByCamera(input));
}

void PlayerCharacter::UpdateInputTank() {
    // Read before the check below, so the easing goes on during a dash.
    const Vec2 input = ReadAxes();
    // A change of system would cut these short.
    const ILocomotionSystem& system = characterLocomotion.System();
    if (system.isDashing || system.isRootMoving) return;
    characterLocomotion.SetTankDirection(Owner()->Forward() * input.y, input.x);
}

void PlayerCharacter::UpdateInputPointClick() {
    if (const auto ray = Input::WentDown(MoveButton()) ? PointerRay() : std::nullopt)
        characterLocomotion.SetTarget(*ray, mouseLayerMask);
}

void PlayerCharacter::UpdateInputFollowPointer() {
    constexpr float NearEnough = 0.2f;
    const Vec3 feet = Owner()->Position();
    const auto ray = Input::IsHeld(MoveButton()) ? PointerRay() : std::nullopt;
    // The pointer is projected onto the level plane through the feet. With no button held, or a
    // ray that misses the plane, the way is zero and the character stops.
    const auto distance = ray ? ray->DistanceToPlane(feet, Axis::Up) : std::nullopt;
    const Vec3 way = distance ? ray->At(*distance) - feet : Vec3();
    // Without this margin the character could keep stepping back and forth across the pointer. A
    // point 0.1 away on both level axes is about 0.14 off, so it stands still.
    characterLocomotion.SetDirectionalDirection(glm::length(way) > NearEnough ? way : Vec3());
}

void PlayerCharacter::UpdateInputSideScroll(Vec3 axis) {
    characterLocomotion.SetDirectionalDirection(axis * ReadAxes().x * (invertAxis ? -1.0f : 1.0f));
}

}  // namespace Tessarin::Characters
