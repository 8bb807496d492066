#pragma once

#include "characters/locomotion/CharacterLocomotion.h"
#include "platform/physics/CapsuleMover.h"
#include "scripting/saves/GlobalID.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Characters {

class CharacterAnimator;
class CharacterHeadTrack;
class CharacterRagdoll;

/// A figure that scripts move about. Its object has a `CapsuleMover`, and a `CharacterAnimator` if it has a
/// model to animate.
class Character : public GlobalID, public IGameSave, public MoverListener {
public:
    static constexpr const char* ERR_NOCAM = "No Main Camera found.";

    /// How it moved in the last frame.
    struct State {
        static void Describe(Type<State>& type);

        /// The velocity in its own axes, and that velocity's angle from ahead in radians.
        Vec3 forwardSpeed;
        float sidesSpeed = 0;
        float pivotSpeed = 0;
        bool targetLock = false;
        float isGrounded = 1;
        float isSliding = 0;
        float isDashing = 0;
        float verticalSpeed = 0;
        Vec3 normal;
    };

    struct SaveData {
        static void Describe(Type<SaveData>& type);

        Vec3 position;
        Quat rotation;
    };

    /// Where the player is to stand in the next scene.
    struct OnLoadSceneData {
        void Consume() { active = false; }

        Vec3 position;
        Quat rotation;
        bool active = true;
    };

    CharacterLocomotion characterLocomotion;
    State characterState;
    /// These hear the jump's place in its chain, and the vertical speed.
    Event<int> onJump;
    Event<float> onLand;
    Event<> onDash;
    Event<CharacterLocomotion::STEP> onStep;
    Event<bool> onIsControllable;
    /// Whether its position and rotation go into save profiles.
    bool save = false;

    static void Describe(Type<Character>& type);

    bool IsControllable() const { return characterLocomotion.isControllable; }
    /// Limp, or still getting back into its animated pose.
    bool IsRagdoll() const;
    bool IsGrounded() const { return Approximately(characterState.isGrounded, 1); }
    /// 0 standing, 1 walking, 2 running.
    int GetCharacterMotion() const;
    const State& GetCharacterState() const { return characterState; }
    /// Either may be none.
    Ref<CharacterAnimator> GetCharacterAnimator() const { return animator; }
    Ref<CharacterHeadTrack> GetHeadTracker() const;

    void Jump();
    void Jump(float force);
    /// Refused while it is busy.
    bool Dash(Vec3 direction, float impulse, float duration, float drag);
    void RootMovement(float impulse, float duration, float gravityInfluence, const Curve& forward,
                      const Curve& sides, const Curve& vertical);
    /// Does nothing for a character without a ragdoll.
    void SetRagdoll(bool active, bool autoStand = false);
    /// For a new model.
    void InitializeRagdoll();

    std::string GetUniqueName() const override { return "character:" + GetUniqueCharacterID(); }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override { Place(initSaveData); }
    void OnLoad(const AnyRecord& record) override;
    virtual std::string GetUniqueCharacterID() const { return GetID(); }

    void WhenCreated() override;
    void EachFrame() override;
    void AfterFrame() override;
    void WhenDestroyed() override;
    void WhenMoverHit(const RayHit& hit) override;

protected:
    void Place(const SaveData& place);

private:
    Ref<CharacterAnimator> animator;
    std::shared_ptr<CharacterRagdoll> ragdoll;
    SaveData initSaveData;
};

}  // namespace Tessarin::Characters
