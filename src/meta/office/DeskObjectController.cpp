/*
 * Seats an officer's figure at a desk, keeps the desk model and uniform in step with the officer's
 * levels, and plays poses on the figure. SpawnDesk comes first: it stores the officer and the
 * figure's parts and subscribes UpdateSkins to upgrades, which WhenDestroyed undoes. Both
 * ChangeCharacterAnimationState forms stop the typing and any pending return, then hold a pose or
 * start a routine that ends in GoBackToDefault.
 */
#include "meta/office/DeskObjectController.h"

#include "meta/office/TextureArrayChanger.h"

namespace Game::Scripts::OfficeIdle {

using namespace Tessarin::Characters;

namespace {

constexpr Vec3 ModelOffset{1.5f, 0, 0};
constexpr float GestureFade = 0.1f;

/// `pose` is a clip or a state.
template <class Pose>
void Hold(CharacterAnimator& animator, Ref<Pose> pose, float speed) {
    constexpr float Transition = 0.25f;
    // A null pose gets this far when the caller asked for no return to typing.
    if (!pose) throw Error("missing clip");
    animator.SetState(pose, nullptr, 1, Transition, speed, CharacterAnimator::Layer::Layer1);
}

}  // namespace

void DeskObjectController::Describe(Type<DeskObjectController>& type) {
    using D = DeskObjectController;
    type.Field("dispatchMaleTemplate", &D::dispatchMaleTemplate);
    type.Field("dispatchFemaleTemplate", &D::dispatchFemaleTemplate).Field("_deskBundles", &D::_deskBundles);
    type.Field("_pivotDesk", &D::_pivotDesk).Field("_spawnPointChair", &D::_spawnPointChair);
    type.Field("_spawnPointUnlocked", &D::_spawnPointUnlocked).Field("_chairMarker", &D::_chairMarker);
    type.Field("_walkAnimation", &D::_walkAnimation).Field("_sitAnimation", &D::_sitAnimation);
    type.Field("_dustParticles", &D::_dustParticles);
    type.Field("_localVariableCharacter", &D::_localVariableCharacter);
    type.Field("_entranceTween", &D::_entranceTween).Field("defaultTypingActions", &D::defaultTypingActions);
    type.Property("IsPopulated", &D::IsPopulated).Operation("UpdateSkins", &D::UpdateSkins);
    type.Operation("UpdateDeskTransform", &D::UpdateDeskTransform);
    type.Operation("UpdateRankSkin", &D::UpdateRankSkin).Operation("GoBackToDefault", &D::GoBackToDefault);
    type.Operation("SetPCVirusAlertActive", &D::SetPCVirusAlertActive);
    type.Operation("StopActiveParticleSytem", &D::StopActiveParticleSytem);
}

void DeskObjectController::SpawnDesk(const OfficeIdleData::Entry& officer, bool animated) {
    // On a populated desk, going on would add a second figure and subscribe UpdateSkins again.
    if (IsPopulated()) return;
    _data = officer;
    const Ref<SceneObject> spot = animated ? _spawnPointUnlocked : _spawnPointChair;
    const Ref<SceneObject> figure =
        (officer->isFemale ? dispatchFemaleTemplate : dispatchMaleTemplate).SpawnFromResources();
    _officerCharacter = figure->Get<Character>();
    figure->SetPosition(spot->Position());
    figure->SetParent(Owner());
    figure->SetRotation(spot->Rotation());

    // Set before the walking or sitting actions start, so that actions which read the variable
    // find this officer.
    Tessarin::Variable* variable = _localVariableCharacter->Get("character");
    if (!variable) throw Error("the desk has no local variable \"character\"");
    variable->Set(Tessarin::Variable::DataType::SceneObject, figure);
    _characterMover = figure->Get<CapsuleMover>();
    _skinController = figure->Get<CharacterSkinController>();

    if (animated) {
        _walkAnimation->Execute();
        _entranceTween->Play();
        _characterMover->SetEnabled(true);
    } else {
        _characterMover->SetEnabled(true);
        // Whatever waits for the end of sitting down is dropped before the actions start, so it
        // does not run for an officer who is placed on the chair at once.
        _sitAnimation->onFinish.RemoveAllListeners();
        _sitAnimation->Execute();
    }
    officer->AddUpgradeCallback({this, &DeskObjectController::UpdateSkins});
    // The callback serves later upgrades; the first desk and uniform come from this call.
    UpdateSkins();
}

void DeskObjectController::UpdateSkins() {
    UpdateDeskTransform();
    UpdateRankSkin();
}

void DeskObjectController::UpdateDeskTransform() {
    if (!IsPopulated()) return;
    // The model is replaced on each call, even if the level is the same, so no reference to the
    // old one may be kept.
    Destroy(_deskTransform);
    _deskTransform = ForLevel(_deskBundles, _data->deskLevel).SpawnFromResources(_pivotDesk);
    _deskTransform->SetLocalPosition(ModelOffset);
}

void DeskObjectController::UpdateRankSkin() {
    if (IsPopulated()) _skinController->SetSkin(_data->rankLevel);
}

void DeskObjectController::SetPCVirusAlertActive(bool active) const {
    for (const auto screen : Owner()->GetAllInChildren<TextureArrayChanger>()) screen->SetVirusState(active);
}

void DeskObjectController::CreateActiveParticleSystem(const Utils::SpawnableRef& effect,
                                                      Ref<SceneObject> parent, Vec3 localPosition) {
    // One effect is remembered at a time, so StopActiveParticleSytem reaches the latest.
    _activeParticleSystem = effect.SpawnFromResources(parent)->Get<ParticleEffect>();
    _activeParticleSystem->Owner()->SetLocalPosition(localPosition);
    _activeParticleSystem->Play();
}

void DeskObjectController::StopActiveParticleSytem() const {
    if (_activeParticleSystem) _activeParticleSystem->Stop();
}

void DeskObjectController::ChangeCharacterAnimationState(Ref<AnimationClip> clip, float animationSpeed,
                                                         bool returnToDefaultAnimationState) {
    const Ref<CharacterAnimator> animator = StopTyping();
    if (!returnToDefaultAnimationState) {
        // Nothing ends this pose by itself; it lasts until another call changes it.
        if (animator) Hold(*animator, clip, animationSpeed);
        return;
    }
    // StopTyping has already run, so with nothing to play the typing has to be resumed at once.
    if (!animator || !clip) return GoBackToDefault();
    animator->CrossFadeGesture(clip, animationSpeed, nullptr, GestureFade, GestureFade);
    // A clip of 3 seconds at speed 2 returns after 1.5 seconds.
    returnToTyping = StartRoutine(TypeAfter(clip->length / animationSpeed, 0));
}

void DeskObjectController::ChangeCharacterAnimationState(Ref<CharacterState> state, float animationSpeed,
                                                         bool returnToDefaultAnimationState, float waitTime) {
    const Ref<CharacterAnimator> animator = StopTyping();
    // A missing state is skipped if a return was asked for. Otherwise it goes on to Hold, which
    // throws.
    const bool plays = animator && (state || !returnToDefaultAnimationState);
    if (plays) Hold(*animator, state, animationSpeed);
    // The return comes one frame after the wait, or on the next frame if nothing was played.
    if (returnToDefaultAnimationState) returnToTyping = StartRoutine(TypeAfter(plays ? waitTime : 0, 1));
}

void DeskObjectController::WhenDestroyed() {
    // Without this the officer's data would go on calling a destroyed desk. It is null if no
    // officer was ever seated.
    if (_data) _data->ClearOnUpdateCallback({this, &DeskObjectController::UpdateSkins});
}

Ref<CharacterAnimator> DeskObjectController::StopTyping() {
    // A return that is still pending would cut the next pose short.
    returnToTyping.Stop();
    defaultTypingActions->Stop();
    // Null while there is no figure, so callers check it before they play anything.
    return _officerCharacter ? _officerCharacter->GetCharacterAnimator() : nullptr;
}

Routine DeskObjectController::TypeAfter(float seconds, int frames) {
    // A time of zero or less skips the wait, and with no frames either the typing resumes without
    // a pause.
    if (seconds > 0) co_yield WaitSeconds{seconds};
    for (; frames > 0; --frames) co_yield NextFrame{};
    GoBackToDefault();
}

}  // namespace Game::Scripts::OfficeIdle
