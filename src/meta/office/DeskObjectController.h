#pragma once

#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/CharacterState.h"
#include "foundation/kit/SpawnableRef.h"
#include "meta/office/CharacterSkinController.h"
#include "meta/stores/OfficeIdleData.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/tween/TweenAnimation.h"
#include "scripting/lists/Actions.h"
#include "scripting/variables/LocalVariables.h"

namespace Game::Scripts::OfficeIdle {

/// Marks a place that scripts send a character to.
class NavigationMarker final : public Component {};

/// One desk and its officer, who stays for the desk's life. The model and the uniform follow the officer's
/// levels.
class DeskObjectController final : public Component {
public:
    Utils::SpawnableRef dispatchMaleTemplate;
    Utils::SpawnableRef dispatchFemaleTemplate;
    /// The models, by desk level.
    std::vector<Utils::SpawnableRef> _deskBundles;
    Ref<SceneObject> _pivotDesk;
    Ref<SceneObject> _spawnPointChair;
    /// Where a new officer walks in from.
    Ref<SceneObject> _spawnPointUnlocked;
    Ref<NavigationMarker> _chairMarker;
    Ref<Tessarin::Actions> _walkAnimation;
    Ref<Tessarin::Actions> _sitAnimation;
    Ref<ParticleEffect> _dustParticles;
    /// Its variable "character" is the officer's object, for the action lists.
    Ref<Tessarin::LocalVariables> _localVariableCharacter;
    Ref<TweenAnimation> _entranceTween;
    Ref<Tessarin::Actions> defaultTypingActions;

    static void Describe(Type<DeskObjectController>& type);

    bool IsPopulated() const { return _data != nullptr; }
    /// With `animated` the officer walks in. Does nothing once the desk is populated.
    void SpawnDesk(const OfficeIdleData::Entry& officer, bool animated);

    void UpdateSkins();
    void UpdateDeskTransform();
    void UpdateRankSkin();

    void GoBackToDefault() { defaultTypingActions->Execute(); }
    void SetPCVirusAlertActive(bool active) const;
    /// It becomes the one that `StopActiveParticleSytem` stops; an earlier one is left as it is.
    void CreateActiveParticleSystem(const Utils::SpawnableRef& effect, Ref<SceneObject> parent,
                                    Vec3 localPosition);
    void StopActiveParticleSytem() const;

    /// With a return to typing the clip is played once, and otherwise it is held.
    void ChangeCharacterAnimationState(Ref<AnimationClip> clip, float animationSpeed,
                                       bool returnToDefaultAnimationState);
    void ChangeCharacterAnimationState(Ref<Tessarin::Characters::CharacterState> state, float animationSpeed,
                                       bool returnToDefaultAnimationState, float waitTime);

    void WhenDestroyed() override;

private:
    /// Gives the officer's animator, or none.
    Ref<Tessarin::Characters::CharacterAnimator> StopTyping();
    Routine TypeAfter(float seconds, int frames);

    Ref<ParticleEffect> _activeParticleSystem;
    Ref<Tessarin::Characters::Character> _officerCharacter;
    Ref<CapsuleMover> _characterMover;
    Ref<CharacterSkinController> _skinController;
    Ref<SceneObject> _deskTransform;
    OfficeIdleData::Entry _data;
    RoutineHandle returnToTyping;
};

}  // namespace Game::Scripts::OfficeIdle
