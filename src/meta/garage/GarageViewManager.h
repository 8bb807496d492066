#pragma once

#include "meta/garage/GarageViewController.h"
#include "platform/content/Copy.h"
#include "platform/core/Scenes.h"

namespace Game::Scripts::Runtime::Garage {

/// The menu's garage button. The first press of a run builds the showroom, which is then kept.
class GarageViewManager final : public Component {
public:
    Ref<SceneObject> garageTemplate;
    /// The one beside it, unless content names another.
    Ref<Button> _button;

    static void Describe(Type<GarageViewManager>& type) {
        using M = GarageViewManager;
        type.Field("garageTemplate", &M::garageTemplate).Field("_button", &M::_button);
        type.Operation("OnClick", &M::OnClick);
    }

    void OnClick() {
        if (!*_viewController) {
            const Ref<SceneObject> showroom = CopyOf(garageTemplate);
            *_viewController = showroom->Get<GarageViewController>();
            Scenes::KeepAcrossLoads(showroom);
        }
        (*_viewController)->SetGarageState(true);
    }

    void WhenLoaded() override {
        if (!_button) _button = Owner()->Get<Button>();
    }

    void WhenCreated() override {
        _button->onClick.Add(this, &GarageViewManager::OnClick);
        *_viewController = FindFirst<GarageViewController>(Search::IncludeInactive);
    }

    void WhenDestroyed() override { *_viewController = nullptr; }

private:
    static inline PerRun<Ref<GarageViewController>> _viewController;
};

}  // namespace Game::Scripts::Runtime::Garage
