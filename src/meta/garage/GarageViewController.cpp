/*
 * Runs the garage: builds a hangar long enough for the units, lines up their models, and steers
 * the camera, the window and purchases around the model being looked at. Initialize() must succeed
 * first, as SetGarageState() does nothing until then. _lookatIndex is the shared state: moving
 * changes it, LookAtCurrentIndex() brings it into range and aims the camera, and skins, window and
 * purchases then work on Current(). The window calls back through functions given to it once in
 * ConnectWindow(), and closing it switches the garage off.
 */
#include "meta/garage/GarageViewController.h"

#include "foundation/cameras/SoloVirtualCameraController.h"
#include "platform/cameras/CameraStages.h"
#include "platform/content/Copy.h"
#include "platform/core/Application.h"
#include "platform/core/Scenes.h"
#include "ui/windows/WindowManager.h"

namespace Game::Scripts::Runtime::Garage {

using Plexmoor::UI::WindowGarage;
using Plexmoor::UI::WindowManager;

namespace {

// Moves along the hangar's length and keeps the object's height and depth.
void PlaceAtX(SceneObject& object, float x) {
    object.SetPosition({x, object.Position().y, object.Position().z});
}

// A unit not yet unlocked wears the Locked skin, whatever skin is stored for it.
void ShowOwnSkin(const ShowroomModel& model) {
    model.GarageSkinController->ApplySkin(model.Data->Unlocked() ? model.Data->CurrentSkin().skinType
                                                                 : GarageSkinController::SkinType::Locked);
}

}  // namespace

void GarageViewController::Describe(Type<GarageViewController>& type) {
    using C = GarageViewController;
    type.Field("_vCam", &C::_vCam).Field("_dampValue", &C::_dampValue).Field("_xOffset", &C::_xOffset);
    type.Field("_spaceMiddleToMiddle", &C::_spaceMiddleToMiddle)
        .Field("_SpaceMiddleToEnd", &C::spaceMiddleToEnd);
    type.Field("_middlePiece", &C::_middlePiece).Field("_endPiece", &C::_endPiece);
    type.Field("_carsParent", &C::_carsParent).Field("_initialPoint", &C::_initialPoint);
    type.Field("_endPoint", &C::_endPoint).Field("invertSwipeDirection", &C::invertSwipeDirection);
    type.Field("onActive", &C::onActive).Field("onInactive", &C::onInactive);
    type.Field("onSkinBought", &C::onSkinBought).Field("_windowGarage", &C::_windowGarage);
    type.Operation("SetGarageState", &C::SetGarageState).Operation("PopulateUI", &C::PopulateUI);
    type.Operation("MoveLeft", &C::MoveLeft).Operation("MoveRight", &C::MoveRight);
    type.Operation("MoveIndexLeft", &C::MoveIndexLeft).Operation("MoveIndexRight", &C::MoveIndexRight);
    type.Operation("LookAtCurrentIndex", &C::LookAtCurrentIndex).Operation("UpdateSkins", &C::UpdateSkins);
    type.Operation("UpdateCarsStates", &C::UpdateCarsStates);
    type.Operation("ChangeSkin", &C::ChangeSkin).Operation("UnlockSkin", &C::UnlockSkin);
}

void GarageViewController::WhenCreated() {
    Scenes::Loaded().Add(this, [this](const std::string&, LoadMode mode) {
        // A single load replaces the scene, so the garage closes; an additive load leaves it open.
        if (mode == LoadMode::Single) SetGarageState(false);
    });
}

void GarageViewController::Initialize() {
    const Ref<DispatchData> store = DispatchData::Instance();
    if (!store) return;
    SetUpGarage(*store);
    // Looking at a model needs at least one, so an empty showroom stops here, before the garage
    // counts as initialized.
    if (_instancedCars.empty()) throw Error("no unit has a model");
    // Must come before SetGarageState(), which returns at once while this is false.
    _initialized = true;
    SetGarageState(true);
    LookAtCurrentIndex();
}

void GarageViewController::BuildHangar(int unitCount) const {
    // The division drops the remainder: 4 to 6 units need no extra piece, 7 to 9 need one, and 10
    // need two.
    const int extraPieces = (unitCount - 4) / 3;
    const auto middleX = [&](int piece) {
        return _middlePiece->Position().x + _spaceMiddleToMiddle * static_cast<float>(piece);
    };
    // Piece 0 is the original, so copies start at 1. With two extra pieces they stand one and two
    // spacings along, and the end piece is set off from the second.
    for (int piece = 1; piece <= extraPieces; ++piece)
        PlaceAtX(*CopyOf(_middlePiece, _middlePiece->Parent()), middleX(piece));
    PlaceAtX(*_endPiece, middleX(extraPieces) + spaceMiddleToEnd);
}

void GarageViewController::SetUpGarage(DispatchData& store) {
    DispatchData::Entries units = store.dataList();
    // The line-up follows the unlock level, and units of equal level keep the store's order.
    std::ranges::stable_sort(units, {}, &DispatchUnlockableData::UnlockLevel);
    BuildHangar(static_cast<int>(units.size()));

    const float length = std::abs(_endPoint->Position().x - _initialPoint->Position().x);
    const Vec3 first = _carsParent->ToLocalPoint(_initialPoint->Position());
    for (size_t i = 0; i < units.size(); ++i) {
        const Ref<SceneObject> car = units[i]->SpawnTemplate(_carsParent);
        // A unit without a model leaves its place empty. It is not in _instancedCars either, so
        // _lookatIndex counts models, not units.
        if (!car) continue;
        // The length is divided by the number of units: 8 units over 40 stand 5 apart, from 0 to
        // 35, one step short of the end.
        car->SetLocalPosition({first.x + length / static_cast<float>(units.size()) * static_cast<float>(i),
                               _initialPoint->LocalPosition().y, _initialPoint->LocalPosition().z});
        _instancedCars.push_back({car, units[i], car->GetInChildren<GarageCarController>(),
                                  car->GetInChildren<GarageVehicleTweenController>(),
                                  car->GetInChildren<GarageSkinController>()});
    }
    UpdateCarsStates();
}

bool GarageViewController::ConnectWindow() {
    using C = GarageViewController;
    if (!_windowGarage) _windowGarage = WindowManager::GetWindow<WindowGarage>();
    // A window already connected is not wired again, or its onClose handler would be added twice.
    // A different window gets its own connection.
    if (!_windowGarage || _windowGarage == connectedWindow) return bool(_windowGarage);
    connectedWindow = _windowGarage;
    _windowGarage->onClose.Add(this, [this] { SetGarageState(false); });
    _windowGarage->Init(DispatchData::Instance(), {.getCar = [self = Ref(this)] { return self->Current(); },
                                                   .UpdateSkins = {this, &C::UpdateSkins},
                                                   .UnlockSkin = {this, &C::UnlockSkin},
                                                   .ChangeSkin = {this, &C::ChangeSkin},
                                                   .moveLeft = {this, &C::MoveLeft},
                                                   .moveRight = {this, &C::MoveRight},
                                                   .arrowLeft = {this, &C::MoveIndexLeft},
                                                   .arrowRight = {this, &C::MoveIndexRight}});
    return true;
}

void GarageViewController::SetGarageState(bool state) {
    if (!_initialized) return;
    // Without a window the garage counts as off even when asked to open. When closing, no window
    // is looked for.
    const bool on = state && ConnectWindow();
    _vCam->Owner()->SetActive(on);
    SetEnabled(on);
    if (!on) return;
    _windowGarage->Open();
    _vCam->Owner()->Get<SoloVirtualCameraController>()->SetVirtualCameraAsSolo();
    PopulateUI();
    UpdateCarsStates();
}

void GarageViewController::WhenEnabled() {
    if (connectedWindow) connectedWindow->Open();
    onActive.Raise();
}

void GarageViewController::WhenDisabled() {
    // During shutdown other objects may already be gone, and before initialization there is no
    // model to move to.
    if (Application::IsQuitting() || !_initialized) return;
    if (connectedWindow) connectedWindow->Close();
    // Steps back to the first model, for example by -3 from index 3, so the next visit starts
    // there.
    MoveIndex(-_lookatIndex);
    onInactive.Raise();
}

void GarageViewController::MoveIndex(int step) {
    // The model being left is told before the index changes. There is none before the first look.
    if (_currentGarageCar) _currentGarageCar->TriggerDeselected();
    _lookatIndex += step;
    LookAtCurrentIndex();
}

void GarageViewController::LookAtCurrentIndex() {
    const int last = static_cast<int>(_instancedCars.size()) - 1;
    const bool wraps = _lookatIndex < 0 || _lookatIndex > last;
    // With five models, index 5 becomes 0 and -1 becomes 4. Any overshoot lands on the far end,
    // however large the step.
    if (wraps) _lookatIndex = _lookatIndex < 0 ? last : 0;
    // A wrap crosses the whole hangar, so damping is dropped to zero and the camera jumps there
    // instead of gliding past every model.
    SetUniformFollowDamping(wraps ? 0 : _dampValue);
    _vCam->follow = _vCam->lookAt = Current().Transform;
    _currentGarageCar = Current().GarageCarController;
    // The window shows the new model before onSelect listeners hear of it.
    PopulateUI();
    _currentGarageCar->TriggerSelected();
}

void GarageViewController::SetUniformFollowDamping(float damping) const {
    // Damping applies along the hangar alone; the other two axes follow without delay.
    _vCam->Owner()->Get<CameraFollow>()->damping = {damping, 0, 0};
}

void GarageViewController::PopulateUI() {
    UpdateSkins();
    if (connectedWindow)
        connectedWindow->PopulateUI(_instancedCars, _lookatIndex, {this, &GarageViewController::BuyAction});
}

void GarageViewController::UpdateSkins() {
    ShowOwnSkin(Current());
    // A locked unit gets no skin list in the window, just its locked look in the showroom.
    if (connectedWindow && Current().Data->Unlocked()) connectedWindow->UpdateSkinsUI(Current());
}

void GarageViewController::UpdateCarsStates() const {
    std::ranges::for_each(_instancedCars, ShowOwnSkin);
}

void GarageViewController::ChangeSkin(SkinType type) {
    Current().GarageSkinController->ApplySkin(type);
    Current().Data->SetSkin(type);
}

void GarageViewController::UnlockSkin(SkinType type) {
    // The model is captured by value: the player may have moved on before the purchase ends, and
    // the punch belongs to the one that was bought for.
    const auto celebrate = [this, model = Current()](bool bought) {
        if (!bought) return;
        PopulateUI();
        model.GarageVehicleTweenController->DoPunchTween();
        onSkinBought.Raise();
    };
    Current().Data->UnlockSkin(type, {this, celebrate});
}

void GarageViewController::BuyAction(const UnlockableData& model) {
    // The grant keeps its own hold on the unit, since an ad may finish long after this call.
    const DispatchData::Entry unit = model.Data;
    const Callback<> grant(this, [this, unit] {
        unit->IncreaseQuantity();
        PopulateUI();
    });
    // On this route the unit is granted through the ad, and the drop animation below is not
    // reached.
    if (DispatchData::Instance()->ShouldUseAdForUnitBuy())
        return AdsManager::WatchRewarded(RewardedVideoName::Extra_Unit, grant);

    // Owning 2 before and 3 straight after Buy() starts the drop. If the count is still 2, because
    // the purchase failed or its reward is yet to come, nothing drops.
    const int owned = unit->Quantity();
    Purchase{unit->Cost(), grant, "addunitfree.text", "Garage", RewardedVideoName::Extra_Unit}.Buy({});
    // Only one that was paid for has come by now.
    if (unit->Quantity() > owned) model.GarageVehicleTweenController->DownwardsJuiceTween();
}

}  // namespace Game::Scripts::Runtime::Garage
