#pragma once

#include "meta/map/MapCarController.h"
#include "platform/interface/graphics/Text.h"

namespace Game::Scripts::UI {

/// Shares the map's icons out among the player's units, and writes the figures below the map.
class MapDataController final : public Component {
public:
    /// Those that no unit needs are left as they are.
    std::vector<Ref<MapCarController>> carControllers;
    Ref<Text> salaryText;
    Ref<Text> totalUnits;
    Ref<Text> totalDispatches;
    Ref<Text> currentRank;

    static void Describe(Type<MapDataController>& type);

    void Initialize() const;
    void Disable() const;

private:
    void PlaceIcons() const;
    void FillStats() const;
};

}  // namespace Game::Scripts::UI
