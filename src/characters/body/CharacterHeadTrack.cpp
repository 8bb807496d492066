/*
 * Steers where the head looks. Tracking calls only store a target through Install; on each IK pass
 * WhenSolvingIk resolves it to a point, and UpdateInfo eases a position relative to the head, and
 * a weight, towards what is wanted. Without a target the same easing follows the aim or the way
 * ahead, so the gaze does not jump when a target comes or goes.
 */
#include "characters/body/CharacterHeadTrack.h"

#include "scripting/core/Hooks.h"

namespace Tessarin::Characters {

void CharacterHeadTrack::Install(Target target, float headSpeed) {
    headTarget = target;
    trackInfo.moveHeadSpeed = headSpeed;
    // The current position and weight are kept, so the gaze sets out for the new target from where
    // it is now.
    trackInfo.positionSpeed = {};
    trackInfo.weightSpeed = 0;
}

std::optional<Vec3> CharacterHeadTrack::TargetPoint() const {
    if (const Vec3* point = std::get_if<Vec3>(&headTarget)) return *point;
    Ref<SceneObject> object;
    if (const auto* transform = std::get_if<Ref<SceneObject>>(&headTarget)) object = *transform;
    if (std::holds_alternative<TargetPlayer>(headTarget)) object = HookPlayer::Marked();
    if (std::holds_alternative<TargetCamera>(headTarget)) object = HookCamera::Marked();
    // The target is looked up afresh on each pass, so an object that has gone simply leaves the
    // head idle.
    if (!object) return std::nullopt;
    const Ref<CharacterAnimator> other = object->Get<CharacterAnimator>();
    return (other ? other->GetHeadTransform() : object)->Position();
}

Vec3 CharacterHeadTrack::IdleDirection() const {
    const Vec3 forward = character->Owner()->Forward();
    const Vec3 aim = character->characterLocomotion.GetAimDirection();
    // The vision angle is the whole field, so 220 allows 110 degrees to either side; an aim
    // further back is ignored. A zero aim has no angle and is ruled out first.
    const bool aims =
        characterAnimator->useSmartHeadIK && aim != Vec3() && Angle(aim, forward) < VISION_ANGLE / 2;
    return aims ? aim : forward;
}

void CharacterHeadTrack::WhenSolvingIk(HumanoidRig& rig) {
    const bool active = characterAnimator->useSmartHeadIK;
    // Index 0 is the empty target. Untrack runs only when there is something to reset, because it
    // zeroes the easing speeds, and doing that on every pass would slow the fade-out.
    if (!active && (headTarget.index() != 0 || trackInfo.moveHeadSpeed != MOVE_HEAD_SPEED))
        Untrack(MOVE_HEAD_SPEED);
    eventBeforeIK.Raise(0);

    TrackInfo& info = trackInfo;
    info.character = character;
    info.characterAnimator = characterAnimator;
    info.headTransform = rig.Bone(HumanBone::Head);
    if (const std::optional<Vec3> point = TargetPoint()) {
        UpdateInfo(TrackInfo::TrackState::TRACKING_POSITION, *point);
    } else {
        UpdateInfo(TrackInfo::TrackState::NOT_TRACKING);
    }
    // UpdateInfo has always filled `currentPosition` by now. Adding the head's present position
    // turns it back into a point in the world.
    if (info.currentWeight > 0.001f)
        rig.SetLookAt(info.headTransform->Position() + *info.currentPosition, info.currentWeight);
    eventAfterIK.Raise(0);
}

void CharacterHeadTrack::UpdateInfo(TrackInfo::TrackState state, Vec3 target) {
    TrackInfo& info = trackInfo;
    info.currentTrackState = state;
    const Vec3 head = info.headTransform->Position();
    const bool tracking = state == TrackInfo::TrackState::TRACKING_POSITION;
    const Vec3 wanted = tracking ? target - head : IdleDirection() * AIM_DISTANCE;
    // The very first pass has no earlier position, so it starts straight ahead, at the distance of
    // what is wanted.
    const Vec3 from = info.currentPosition.value_or(info.character->Owner()->Forward() * glm::length(wanted));
    info.currentPosition = SmoothDamp(from, wanted, info.positionSpeed, info.moveHeadSpeed, Time::Delta());
    // The weight depends on the animator's switch and not on whether something is tracked, so an
    // idle head is steered too.
    const float weight = info.characterAnimator->useSmartHeadIK ? MAX_WEIGHT : MIN_WEIGHT;
    info.currentWeight =
        SmoothDamp(info.currentWeight, weight, info.weightSpeed, info.moveHeadSpeed, Time::Delta());
}

}  // namespace Tessarin::Characters
