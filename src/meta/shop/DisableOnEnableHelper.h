/*
 * Switches its object off by a build setting, and separately answers whether a list of skin
 * colours is fully unlocked. The visibility does not depend on the skins.
 */
#pragma once

#include "meta/stores/DispatchData.h"
#include "platform/vendors/Publisher.h"

namespace Utils {

/// Hides its object in the publisher's build for China.
class DisableOnEnableHelper final : public Component {
public:
    Ref<PublisherSettings> settings;
    std::vector<DispatchUnlockableData::Skin::SkinType> _skinTypes;

    static void Describe(Type<DisableOnEnableHelper>& type) {
        using H = DisableOnEnableHelper;
        type.Field("settings", &H::settings).Field("_skinTypes", &H::_skinTypes);
        type.Property("AreAllSkinsUnlocked", &H::AreAllSkinsUnlocked);
    }

    // An empty list answers true, as all_of does when there is nothing to test.
    bool AreAllSkinsUnlocked() const {
        return std::ranges::all_of(_skinTypes, [](DispatchUnlockableData::Skin::SkinType type) {
            return DispatchData::Instance()->AreAllSkinsForColorUnlocked(type);
        });
    }

    void WhenEnabled() override { Owner()->SetActive(!settings->chinaBuild); }
};

}  // namespace Utils
