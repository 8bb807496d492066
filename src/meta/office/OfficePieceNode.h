#pragma once

#include "meta/office/DeskSpawnController.h"

namespace Game::Scripts::OfficeIdle {

/// A room's four walls.
class OfficePieceWallsController final : public Component {
public:
    NESTED_ENUM(Position, Front, Back, Left, Right);

    Ref<SceneObject> front;
    Ref<SceneObject> back;
    Ref<SceneObject> left;
    Ref<SceneObject> right;

    static void Describe(Type<OfficePieceWallsController>& type);

    void SetActive(Position position, bool active) const;
};

/// One room of the office. It is open while its object is active, and has its content from `Activate` on.
class OfficePieceNode final : public Component {
public:
    using Position = OfficePieceWallsController::Position;

    Ref<OfficePieceNode> frontNode;
    Ref<OfficePieceNode> rightNode;
    Ref<OfficePieceNode> leftNode;
    Ref<OfficePieceNode> backNode;
    /// Its root has the walls controller and the desk spawner.
    Utils::SpawnableRef officePieceNodeTemplate;

    static void Describe(Type<OfficePieceNode>& type);

    bool Active() const { return Owner()->IsActiveSelf(); }
    bool Available() const { return _deskSpawnController && _deskSpawnController->Available(); }
    /// It is closed, and would be available if it were opened.
    bool OpensWithSpot() const;

    void Activate();
    /// None if it has no free spot.
    Ref<DeskObjectController> AddDesk(const OfficeIdleData::Entry& officer, bool isNew) const;
    /// Hides the walls that it shares with open rooms.
    void UpdateActiveWalls() const;
    void SetWallActive(Position position, bool active) const;

private:
    Ref<OfficePieceWallsController> _wallsController;
    Ref<DeskSpawnController> _deskSpawnController;
};

}  // namespace Game::Scripts::OfficeIdle
