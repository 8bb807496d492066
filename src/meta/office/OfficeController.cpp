/*
 * Turns the stored officers into desks in rooms, and keeps the camera, the walls and the bounds in
 * step with the rooms that are open. At start it seats the stored officers and hands the window
 * its buy action. Paid and video purchases share one grant, AddOrUpgrade, which hires or upgrades
 * and then refreshes the window, the scripted actions and the bounds. Rooms open in list order,
 * and several methods rely on the open ones forming an unbroken run from the front.
 */
#include "meta/office/OfficeController.h"

#include "platform/render/Camera.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "ui/windows/WindowManager.h"

namespace Game::Scripts::OfficeIdle {

using Plexmoor::UI::WindowIdleOffice;
using Plexmoor::UI::WindowManager;

void OfficeController::OfficePieceWalls::Describe(Type<OfficePieceWalls>& type) {
    type.Field("pieceNode", &OfficePieceWalls::pieceNode);
    type.Field("wallPosition", &OfficePieceWalls::wallPosition);
}

void OfficeController::Describe(Type<OfficeController>& type) {
    using O = OfficeController;
    type.Field("_vCamIso", &O::_vCamIso).Field("_cameraSizeMin", &O::_cameraSizeMin);
    type.Field("_cameraSizeMax", &O::_cameraSizeMax).Field("maxOfficers", &O::maxOfficers);
    type.Field("addButtonLocalization", &O::addButtonLocalization);
    type.Field("upgradeButtonLocalization", &O::upgradeButtonLocalization);
    type.Field("officePieceNodes", &O::officePieceNodes).Field("officeWallsISOView", &O::officeWallsISOView);
    type.Field("onDeskAdded", &O::onDeskAdded).Property("Availability", &O::Availability);
    type.Operation("InitializeWindow", &O::InitializeWindow).Operation("OpenUI", &O::OpenUI);
    type.Operation("UpdateWindowData", &O::UpdateWindowData);
    type.Operation("BuyUnitOrUpgrade", &O::BuyUnitOrUpgrade).Operation("AddOrUpgrade", &O::AddOrUpgrade);
    type.Operation("ShowWatchVideoPopup", &O::ShowWatchVideoPopup).Operation("Add", &O::Add);
    type.Operation("TryActivateNextNode", &O::TryActivateNextNode);
    type.Operation("CalculateTargetCameraSize", &O::CalculateTargetCameraSize);
    type.Operation("UpdateNodesWalls", &O::UpdateNodesWalls).Operation("UpdateBounds", &O::UpdateBounds);
    type.Operation("EnableISOView", &O::EnableISOView).Operation("SetWallsActive", &O::SetWallsActive);
}

void OfficeController::WhenStarted() {
    if (OfficeIdleData::Instance()) CreateOfficers();
    InitializeWindow();
}

void OfficeController::InitializeWindow() {
    if (const auto window = WindowManager::GetWindow<WindowIdleOffice>())
        window->Init({this, &OfficeController::BuyUnitOrUpgrade});
}

void OfficeController::OpenUI() {
    _windowIdleOffice = WindowManager::Open<WindowIdleOffice>();
    UpdateWindowData();
}

// Does nothing until OpenUI has stored the window, so purchases may call it at any time. The
// stored level counts from 0 and is shown from 1.
void OfficeController::UpdateWindowData() const {
    if (!_windowIdleOffice) return;
    OfficeIdleData& store = *OfficeIdleData::Instance();
    _windowIdleOffice->RepopulateTexts(TruncateToInt(store.Level() + 1.0), store.WeekSalary(), store.Cost());
}

void OfficeController::BuyUnitOrUpgrade() {
    // An upgrade needs no spot. For a hire the spot is checked before the purchase starts, because
    // Add would otherwise return without seating the officer that was paid for.
    if (!Availability() || CheckForSpot()) NextPurchase().Buy({});
}

void OfficeController::ShowWatchVideoPopup() {
    NextPurchase().OfferForVideo({});
}

void OfficeController::AddOrUpgrade() {
    // Decided when the grant runs, not when the purchase is offered. With maxOfficers at 20, the
    // 20th unit is still a hire and the next grant is an upgrade.
    if (Availability()) {
        Add();
    } else {
        OfficeIdleData::Instance()->Upgrade();
    }
    UpdateWindowData();
    if (onDeskAdded) onDeskAdded->Execute();
    UpdateBounds();
}

void OfficeController::Add() {
    if (!CheckForSpot()) return;
    // A loop, since a room may open without a spot; it goes on until the last open room can take a
    // desk or no closed room is left.
    while (!LastOpenRoom()->Available() && TryActivateNextNode()) {
        UpdateNodesWalls();
        CalculateTargetCameraSize();
        EnableISOView(true);
    }
    // The store gets its new entry only after the spot check at the top has passed.
    Seat(OfficeIdleData::Instance()->AddNew(), true);
}

void OfficeController::CreateOfficers() {
    bool placed = false;
    for (const OfficeIdleData::Entry& officer : OfficeIdleData::Instance()->dataList()) {
        // Rooms refill in the order of the stored list. If the first room has 4 spots, the fifth
        // officer opens the second room.
        if (!LastOpenRoom()->Available() && TryActivateNextNode()) {
            CalculateTargetCameraSize();
            if (!LastOpenRoom()->Available()) continue;
        }
        Seat(officer, false);
        UpdateNodesWalls();
        placed = true;
    }
    // Run once for the whole batch rather than for each desk.
    if (placed && onDeskAdded) onDeskAdded->Execute();
    UpdateBounds();
}

bool OfficeController::TryActivateNextNode() const {
    const auto closed = std::ranges::find_if_not(officePieceNodes, &OfficePieceNode::Active);
    if (closed == officePieceNodes.end()) return false;
    (*closed)->Activate();
    return true;
}

void OfficeController::CalculateTargetCameraSize() {
    // An earlier zoom may still be running when another room opens; left alive, both tweens would
    // write the same lens size.
    _tweenRef.Kill();
    const auto open =
        std::ranges::count_if(officePieceNodes, [](auto room) { return room->Owner()->IsActive(); });
    // The cast keeps the division from being an integer one. With 2 of 4 rooms open the share is
    // 0.5, which between the default sizes 10 and 22.5 gives 16.25.
    const float share = static_cast<float>(open) / static_cast<float>(officePieceNodes.size());
    const auto get = [](VirtualCamera& camera) { return camera.lens.orthographicSize; };
    const auto set = [](VirtualCamera& camera, float size) { camera.lens.orthographicSize = size; };
    _tweenRef = Tweens::To(_vCamIso, get, set, Lerp(_cameraSizeMin, _cameraSizeMax, share), 1);
    _tweenRef.SetEase(Ease::SineOut);
}

void OfficeController::UpdateNodesWalls() const {
    for (const Ref<OfficePieceNode> room : officePieceNodes) {
        // Rooms open from the front of the list, so the first closed one ends the search. All open
        // rooms are gone through, because a new room also changes the walls of its neighbours.
        if (!room->Active()) break;
        room->UpdateActiveWalls();
    }
}

void OfficeController::UpdateBounds() {
    // Starts from a small box at the first room, so an empty list throws here.
    Bounds = {officePieceNodes.at(0)->Owner()->Position(), Vec3(1)};
    for (const Ref<OfficePieceNode> room : officePieceNodes) {
        if (!room->Active()) continue;
        // Inactive children are included, so that a wall does not drop out of the search by being
        // hidden.
        for (const auto renderer : room->Owner()->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            // Skinned meshes are left out, which keeps the box independent of their poses.
            if (!renderer.As<SkinnedMeshRenderer>()) Bounds.Encapsulate(renderer->WorldBounds());
        }
    }
}

void OfficeController::EnableISOView(bool active) const {
    SetWallsActive(!active);
    Camera::Main()->orthographic = active;
}

void OfficeController::SetWallsActive(bool active) const {
    for (const OfficePieceWalls& wall : officeWallsISOView) wall.SetWallActive(active);
}

// Built afresh for each offer, so the price is the store's current cost.
Purchase OfficeController::NextPurchase() {
    return {.price = OfficeIdleData::Instance()->Cost(),
            .grant = {this, &OfficeController::AddOrUpgrade},
            .descriptionTag = "idleoffice.upgradeoffice.free.text",
            .iconName = "call-center-operator",
            .placement = RewardedVideoName::Extra_Officer};
}

Ref<OfficePieceNode> OfficeController::LastOpenRoom() const {
    // Searched from the back, because earlier rooms have been filled before a later one opens.
    // CreateOfficers, Add and CheckForSpot all come through here, and throw if no room is open.
    const auto open =
        std::ranges::find_if(officePieceNodes.rbegin(), officePieceNodes.rend(), &OfficePieceNode::Active);
    if (open == officePieceNodes.rend()) throw Error("the office has no open room");
    return *open;
}

bool OfficeController::CheckForSpot() const {
    if (LastOpenRoom()->Available() || std::ranges::any_of(officePieceNodes, &OfficePieceNode::OpensWithSpot))
        return true;
    Log::Error("No room of the office has a spot for another desk");
    return false;
}

void OfficeController::Seat(const OfficeIdleData::Entry& officer, bool isNew) {
    // AddDesk gives none when the room has no free spot. Leaving that out keeps empty references
    // from GetRandomDeskObjectControllers.
    if (const auto desk = LastOpenRoom()->AddDesk(officer, isNew)) _deskObjectControllers.push_back(desk);
}

}  // namespace Game::Scripts::OfficeIdle
