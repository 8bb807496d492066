#pragma once

#include "platform/content/Type.h"
#include "platform/core/Event.h"

namespace Game::Scripts::Runtime::Garage {

/// Lets a model of the showroom answer when the camera comes to it and leaves it.
class GarageCarController final : public Component {
public:
    Event<> onSelect;
    Event<> onDeselect;

    static void Describe(Type<GarageCarController>& type) {
        using C = GarageCarController;
        type.Field("onSelect", &C::onSelect).Field("onDeselect", &C::onDeselect);
        type.Operation("TriggerSelected", &C::TriggerSelected)
            .Operation("TriggerDeselected", &C::TriggerDeselected);
    }

    void TriggerSelected() const { onSelect.Raise(); }
    void TriggerDeselected() const { onDeselect.Raise(); }
};

}  // namespace Game::Scripts::Runtime::Garage
