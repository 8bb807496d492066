#pragma once

#include "characters/body/ModelHelper.h"

namespace Tessarin::Characters {

/// Turns the head towards something, or else towards where the character aims. While the animator's
/// `useSmartHeadIK` is off, it forgets its target and leaves the head to the clips.
class CharacterHeadTrack final : public ModelHelper, public IkListener {
public:
    static constexpr float AIM_DISTANCE = 10;
    static constexpr float VISION_ANGLE = 220;
    static constexpr float MOVE_HEAD_SPEED = 0.15f;
    static constexpr float MIN_WEIGHT = 0;
    static constexpr float MAX_WEIGHT = 0.8f;

    CharacterAnimator::EventIK eventBeforeIK;
    CharacterAnimator::EventIK eventAfterIK;

    // `headSpeed` is about how many seconds the head takes to get there.

    void Track(Vec3 position, float headSpeed) { Install(position, headSpeed); }
    /// Another character is looked in the face.
    void Track(Ref<SceneObject> transform, float headSpeed) { Install(transform, headSpeed); }
    void TrackPlayer(float headSpeed) { Install(TargetPlayer(), headSpeed); }
    void TrackCamera(float headSpeed) { Install(TargetCamera(), headSpeed); }
    void Untrack(float headSpeed) { Install({}, headSpeed); }

    void WhenSolvingIk(HumanoidRig& rig) override;

private:
    struct TargetPlayer {};
    struct TargetCamera {};
    using Target = std::variant<std::monostate, Vec3, Ref<SceneObject>, TargetPlayer, TargetCamera>;

    struct TrackInfo {
        NESTED_ENUM(TrackState, TRACKING_POSITION, NOT_TRACKING);

        Ref<Character> character;
        Ref<CharacterAnimator> characterAnimator;
        Ref<SceneObject> headTransform;
        TrackState currentTrackState = TrackState::NOT_TRACKING;
        /// From the head, so that it keeps up with a character that runs or is teleported.
        std::optional<Vec3> currentPosition;
        float currentWeight = 0;
        Vec3 positionSpeed;
        float weightSpeed = 0;
        float moveHeadSpeed = MOVE_HEAD_SPEED;
    };

    void Install(Target target, float headSpeed);
    /// Eases the head towards `target`, or towards where the character aims when it tracks nothing.
    void UpdateInfo(TrackInfo::TrackState state, Vec3 target = {});
    std::optional<Vec3> TargetPoint() const;
    Vec3 IdleDirection() const;

    Target headTarget;
    TrackInfo trackInfo;
};

}  // namespace Tessarin::Characters
