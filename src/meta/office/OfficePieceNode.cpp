/*
 * Opens a room by activating its object and spawning its content, then passes desk and wall
 * requests on to the two controllers found on that content. Before Activate, or if nothing was
 * spawned, both controllers are unset: the room then has no spots, AddDesk gives none and wall
 * changes are ignored. Neighbour links decide which walls disappear between open rooms.
 */
#include "meta/office/OfficePieceNode.h"

#include "platform/content/Content.h"

namespace Game::Scripts::OfficeIdle {

void OfficePieceWallsController::Describe(Type<OfficePieceWallsController>& type) {
    using W = OfficePieceWallsController;
    type.Field("front", &W::front).Field("back", &W::back).Field("left", &W::left).Field("right", &W::right);
    type.Operation("SetActive", &W::SetActive);
}

void OfficePieceWallsController::SetActive(Position position, bool active) const {
    switch (position) {
        case Position::Front: return front->SetActive(active);
        case Position::Back: return back->SetActive(active);
        case Position::Left: return left->SetActive(active);
        case Position::Right: return right->SetActive(active);
    }
    // Each named position returns above, so this is reached only by a value outside the enum, such
    // as a bad number cast to it.
    throw Error("position {} is out of range", static_cast<int>(position));
}

void OfficePieceNode::Describe(Type<OfficePieceNode>& type) {
    using N = OfficePieceNode;
    type.Field("frontNode", &N::frontNode).Field("rightNode", &N::rightNode);
    type.Field("leftNode", &N::leftNode).Field("backNode", &N::backNode);
    type.Field("officePieceNodeTemplate", &N::officePieceNodeTemplate);
    type.Property("Active", &N::Active).Property("Available", &N::Available);
    type.Operation("Activate", &N::Activate).Operation("UpdateActiveWalls", &N::UpdateActiveWalls);
    type.Operation("SetWallActive", &N::SetWallActive);
}

bool OfficePieceNode::OpensWithSpot() const {
    if (Active()) return false;
    // Asks the template itself, without spawning it. No desk has been added to its spawner, so
    // Available comes down to whether it lists at least one spawn point.
    const auto spawner = Resources::Load<DeskSpawnController>(officePieceNodeTemplate.templatePath);
    return spawner && spawner->Available();
}

// Meant for a closed room: each call spawns the content again and replaces both controllers, which
// would lose track of the desks already seated.
void OfficePieceNode::Activate() {
    Owner()->SetActive(true);
    const Ref<SceneObject> content = officePieceNodeTemplate.SpawnFromResources(Owner());
    if (!content) return;
    _wallsController = content->Get<OfficePieceWallsController>();
    _deskSpawnController = content->Get<DeskSpawnController>();
}

Ref<DeskObjectController> OfficePieceNode::AddDesk(const OfficeIdleData::Entry& officer, bool isNew) const {
    return _deskSpawnController ? _deskSpawnController->Add(officer, isNew) : nullptr;
}

void OfficePieceNode::UpdateActiveWalls() const {
    using enum Position;
    const std::pair<Ref<OfficePieceNode>, Position> sides[] = {
        {frontNode, Front}, {backNode, Back}, {rightNode, Right}, {leftNode, Left}};
    for (const auto& [neighbour, side] : sides) {
        // This hides walls and never brings one back. It changes this room's side only: if B lies
        // to the right of A, A drops its right wall here, and B drops its left one when B is
        // updated.
        if (neighbour && neighbour->Active()) SetWallActive(side, false);
    }
}

void OfficePieceNode::SetWallActive(Position position, bool active) const {
    if (_wallsController) _wallsController->SetActive(position, active);
}

}  // namespace Game::Scripts::OfficeIdle
