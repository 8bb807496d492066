#pragma once

#include "characters/animation/CharacterAnimator.h"
#include "characters/body/RagdollBones.h"

namespace Tessarin::Characters {

/// Lets a character's humanoid model fall limp, and brings it back to its animation. While it is limp the
/// model is not the character's child, and the character trails after it.
class CharacterRagdoll {
public:
    enum class State { Normal, Ragdoll, Recover };

    static constexpr float SMOOTH_RAGDOLL_FOLLOW = 0.2f;
    static constexpr float SMOOTH_RAGDOLL_TRANSITION = 0.75f;

    explicit CharacterRagdoll(Ref<Character> character) : character(character) {}

    /// Does nothing for a model that is not a humanoid.
    void Ragdoll(bool active, bool autoStand);
    State GetState() const { return state; }
    /// After the animation, while the state is not `Normal`.
    void Update();

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    /// A bone, with its local placement as it lay.
    struct HumanChunk {
        Ref<SceneObject> bone;
        Placement fallen;
    };

    void EnterRagdoll(Animator& animator);
    void EnterRecover(Animator& animator);
    void UpdateRagdoll();
    void UpdateRecover();
    SceneObject& Root() const { return *bones.front().rigidbody->Owner(); }
    bool IsFaceDown() const { return Root().Forward().y < 0; }
    /// The way that it will face once it has stood up.
    void FaceAsItLies() const;

    Ref<Character> character;
    State state = State::Normal;
    bool autoStandUp = false;
    float changeTime = 0;
    float stableTime = 0;
    Vec3 followVelocity;
    /// Within the character.
    Placement modelPlacement;
    std::vector<BoneData> bones;
    std::vector<HumanChunk> chunks;
};

}  // namespace Tessarin::Characters
