#pragma once

#include "meta/garage/WindowGarage.h"
#include "platform/cameras/VirtualCamera.h"

namespace Game::Scripts::Runtime::Garage {

/// The showroom: a row of the fleet's models, which a camera visits one at a time. It is on while this
/// component is enabled. It outlives the menu, so it takes up each new menu's window, and goes off with a
/// scene.
class GarageViewController final : public Component {
public:
    using UnlockableData = ShowroomModel;
    using SkinType = DispatchUnlockableData::Skin::SkinType;

    /// With a `CameraFollow` and a `SoloVirtualCameraController` beside it.
    Ref<VirtualCamera> _vCam;
    float _dampValue = 0.5f;
    float _xOffset = 6.25f;
    float _spaceMiddleToMiddle = 21;
    float spaceMiddleToEnd = 21;
    /// The hangar grows by a middle piece for every three units beyond four.
    Ref<SceneObject> _middlePiece;
    Ref<SceneObject> _endPiece;
    Ref<SceneObject> _carsParent;
    /// The row is spread between these two.
    Ref<SceneObject> _initialPoint;
    Ref<SceneObject> _endPoint;
    bool invertSwipeDirection = false;
    Event<> onActive;
    Event<> onInactive;
    Event<> onSkinBought;
    /// The window manager's, unless content names one.
    Ref<Plexmoor::UI::WindowGarage> _windowGarage;

    static void Describe(Type<GarageViewController>& type);

    /// Does nothing before its start. It stays off in a scene that has no window for it.
    void SetGarageState(bool state);

    // Swipes.
    void MoveLeft() { MoveIndex(invertSwipeDirection ? 1 : -1); }
    void MoveRight() { MoveIndex(invertSwipeDirection ? -1 : 1); }
    // Arrows.
    void MoveIndexLeft() { MoveIndex(-1); }
    void MoveIndexRight() { MoveIndex(1); }
    void LookAtCurrentIndex();

    void PopulateUI();
    void UpdateSkins();
    void UpdateCarsStates() const;
    /// Shows it, and keeps it if it is unlocked.
    void ChangeSkin(SkinType type);
    void UnlockSkin(SkinType type);
    void BuyAction(const UnlockableData& model);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override { Initialize(); }
    void WhenDisabled() override;

private:
    void Initialize();
    void SetUpGarage(DispatchData& store);
    void BuildHangar(int unitCount) const;
    /// Answers whether there is a window.
    bool ConnectWindow();
    void MoveIndex(int step);
    void SetUniformFollowDamping(float damping) const;
    const UnlockableData& Current() const { return _instancedCars.at(_lookatIndex); }

    /// By unlock level.
    std::vector<UnlockableData> _instancedCars;
    Ref<GarageCarController> _currentGarageCar;
    int _lookatIndex = 0;
    Ref<Plexmoor::UI::WindowGarage> connectedWindow;
    bool _initialized = false;
};

}  // namespace Game::Scripts::Runtime::Garage
