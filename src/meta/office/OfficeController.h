#pragma once

#include "foundation/kit/LazySingleton.h"
#include "meta/office/OfficePieceNode.h"
#include "meta/office/WindowIdleOffice.h"
#include "platform/cameras/VirtualCamera.h"

namespace Game::Scripts::OfficeIdle {

/// Builds the office from the stored officers, opens rooms as the desks fill, and runs the purchases. The
/// scene opens the first room before this starts.
class OfficeController final : public Wendrel::LazySingleton<OfficeController> {
public:
    struct OfficePieceWalls {
        static void Describe(Type<OfficePieceWalls>& type);

        void SetWallActive(bool active) const { pieceNode->SetWallActive(wallPosition, active); }

        Ref<OfficePieceNode> pieceNode;
        OfficePieceWallsController::Position wallPosition{};
    };

    Ref<VirtualCamera> _vCamIso;
    /// The camera's orthographic size with no room open, and with all.
    float _cameraSizeMin = 10;
    float _cameraSizeMax = 22.5f;
    int maxOfficers = 20;
    LocalizationTagId addButtonLocalization;
    LocalizationTagId upgradeButtonLocalization;
    /// In the order in which they open.
    std::vector<Ref<OfficePieceNode>> officePieceNodes;
    /// The walls that the isometric view hides.
    std::vector<OfficePieceWalls> officeWallsISOView;
    /// Runs after officers were seated, hired or upgraded.
    Ref<Tessarin::Actions> onDeskAdded;
    /// Of the open rooms.
    ::Bounds Bounds;

    static void Describe(Type<OfficeController>& type);

    /// The next purchase is an officer, not an upgrade.
    bool Availability() const { return OfficeIdleData::Instance()->AvailableUnits() < maxOfficers; }

    void InitializeWindow();
    void OpenUI();
    void UpdateWindowData() const;

    void BuyUnitOrUpgrade();
    void ShowWatchVideoPopup();
    void AddOrUpgrade();
    void Add();
    void CreateOfficers();

    /// False when every room is open.
    bool TryActivateNextNode() const;
    void CalculateTargetCameraSize();
    void UpdateNodesWalls() const;
    void UpdateBounds();
    void EnableISOView(bool active) const;
    void SetWallsActive(bool active) const;

    /// All of them, if there are fewer than `qty`.
    std::vector<Ref<DeskObjectController>> GetRandomDeskObjectControllers(int qty) const {
        return Utils::Extensions::PickRandom(_deskObjectControllers, qty);
    }

    void WhenStarted() override;

private:
    Purchase NextPurchase();
    Ref<OfficePieceNode> LastOpenRoom() const;
    /// Logs an error if no room, open or closed, can take another desk.
    bool CheckForSpot() const;
    void Seat(const OfficeIdleData::Entry& officer, bool isNew);

    Tween _tweenRef;
    Ref<Plexmoor::UI::WindowIdleOffice> _windowIdleOffice;
    std::vector<Ref<DeskObjectController>> _deskObjectControllers;
};

}  // namespace Game::Scripts::OfficeIdle
