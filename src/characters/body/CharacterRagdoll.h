#pragma once

#include "characters/animation/CharacterAnimator.h"
#include "characters/body/RagdollBones.h"

namespace Tessarin::Characters {

/// Lets a character's humanoid model fall limp, and brings it back to its animation. While it is limp the
/// model is not the character's child, and the character trails after it.
class CharacterRagdoll {
public:
    NESTED_ENUM(State, Normal, Ragdoll, Recover);
    using Bone = RagdollBone;

    static constexpr float SMOOTH_RAGDOLL_FOLLOW = 0.2f;
    static constexpr float SMOOTH_RAGDOLL_TRANSITION = 0.75f;

    explicit CharacterRagdoll(Ref<Character> character)
        : character(character), charAnimator(character->GetCharacterAnimator()) {}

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
    SceneObject& Root() const { return *root; }
    bool IsFaceDown() const { return Root().Forward().y < 0; }
    /// The way that it will face once it has stood up; zero if it cannot tell.
    Vec3 DirectionAsItLies() const;
    void FaceAsItLies() const;

    Ref<Character> character;
    Ref<CharacterAnimator> charAnimator;
    State state = State::Normal;
    /// Its bones have been given bodies.
    bool isInitialized = false;
    /// How far it has got back into its animated pose.
    float interpolation = 0;
    float changeTime = 0;
    float stableTime = 0;
    /// As it lay when it began to get up. The root's placement is in the world.
    std::vector<HumanChunk> chunks;
    HumanChunk rootChunk;
    /// Where the character stood, and which way it faced, when it began to get up.
    Vec3 startRecover;
    Vec3 startRecoverDirection;
    bool autoStandUp = false;
    /// One for each bone that could be given a body, the root first.
    std::vector<BoneData> bones;
    Ref<SceneObject> root;
    Vec3 followVelocity;
    /// Within the character.
    Placement modelPlacement;
};

}  // namespace Tessarin::Characters
