/*
 * Seats officers at a room's spots one after another, with the number of desks spawned so far as
 * the sole record of which spots are taken. A desk is spawned, moved to its spot and then given
 * its officer. No desk is taken off the list, so a filled spot stays filled.
 */
#pragma once

#include "meta/office/DeskObjectController.h"

namespace Game::Scripts::OfficeIdle {

/// A room's desk spots, which fill in order.
class DeskSpawnController final : public Component {
public:
    std::vector<Ref<SceneObject>> spawnPoints;
    Utils::SpawnableRef officerSpotTemplate;

    static void Describe(Type<DeskSpawnController>& type) {
        using D = DeskSpawnController;
        type.Field("spawnPoints", &D::spawnPoints).Field("officerSpotTemplate", &D::officerSpotTemplate);
        type.Property("Available", &D::Available);
    }

    bool Available() const { return _spawnedDesks.size() < spawnPoints.size(); }

    /// None if no spot is free.
    Ref<DeskObjectController> Add(const OfficeIdleData::Entry& officer, bool isNew) {
        if (!Available()) return {};
        // The count is also the index of the next free spot: with 2 desks spawned, the third goes
        // to spawnPoints[2].
        const Ref<SceneObject> spot = spawnPoints[_spawnedDesks.size()];
        const auto desk = officerSpotTemplate.SpawnFromResources(Owner())->Get<DeskObjectController>();
        desk->Owner()->SetPosition(spot->Position());
        desk->Owner()->SetRotation(spot->Rotation());
        desk->SpawnDesk(officer, isNew);
        return _spawnedDesks.emplace_back(desk);
    }

private:
    std::vector<Ref<DeskObjectController>> _spawnedDesks;
};

}  // namespace Game::Scripts::OfficeIdle
