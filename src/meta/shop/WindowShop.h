/*
 * Opens the shop and decides which fleet colour offers are on display. The window holds the list
 * of offers, while each offer asks the dispatch data about its own colour and shows or hides its
 * own object.
 */
#pragma once

#include "meta/stores/DispatchData.h"
#include "ui/windows/WindowBase.h"

/// An offer of one colour for the whole fleet.
class DisableShopPurchaseHelper final : public Component {
public:
    DispatchUnlockableData::Skin::SkinType _skinType = DispatchUnlockableData::Skin::SkinType::Default;

    static void Describe(Type<DisableShopPurchaseHelper>& type) {
        using H = DisableShopPurchaseHelper;
        type.Field("_skinType", &H::_skinType);
        type.Operation("SetSceneObjectStateDependingOnState", &H::SetSceneObjectStateDependingOnState);
    }

    /// It shows while some unit still lacks the colour.
    void SetSceneObjectStateDependingOnState() const {
        // One unit without the colour is enough to keep the offer visible.
        Owner()->SetActive(!DispatchData::Instance()->AreAllSkinsForColorUnlocked(_skinType));
    }
};

namespace Plexmoor::UI {

class WindowShop final : public WindowBase {
public:
    /// Optional.
    Ref<SceneObject> _WalletObject;
    std::vector<Ref<DisableShopPurchaseHelper>> _disableHelpers;

    static void Describe(Type<WindowShop>& type) {
        type.Base<WindowBase>().Field("_WalletObject", &WindowShop::_WalletObject);
        type.Field("_disableHelpers", &WindowShop::_disableHelpers);
    }

    void Open() override {
        WindowBase::Open();
        if (_WalletObject) _WalletObject->SetActive(true);
        // The offers are checked again at each opening. A purchase made while the window is open
        // needs the operation to be called by name if its offer is to vanish at once.
        for (const auto offer : _disableHelpers) offer->SetSceneObjectStateDependingOnState();
    }
};

}  // namespace Plexmoor::UI
