#pragma once

#include "meta/career/RankUnlockableData.h"
#include "platform/interface/controls/Toggle.h"
#include "ui/popup/PopupButton.h"
#include "ui/windows/WindowBase.h"

namespace Plexmoor::UI {

/// A desk or a uniform in the customisation window: a picture and one button.
class WindowItemSlotUI final : public Component {
public:
    PopupButton button;
    Ref<Image> image;

    static void Describe(Type<WindowItemSlotUI>& type);

    void SetData(const PopupButton::Settings& buttonSettings, const std::string& itemSpriteName,
                 Callback<> updateAction);
    void UpdateUI() const { _updateAction(); }

private:
    Callback<> _updateAction;
};

/// Where the player unlocks and equips desks and uniforms. Its slots are made at the first opening.
class WindowCustomization final : public WindowBase {
public:
    std::string moneySpriteIconName = "cash_Icon_stroked";
    std::string adSpriteIconName = "play";
    std::string reachLevelSpriteIconName = "Lock";
    Ref<SceneObject> desksGridTransform;
    Ref<SceneObject> uniformsGridTransform;
    Ref<WindowItemSlotUI> slotTemplate;
    LocalizationTagId equipLocalization;
    LocalizationTagId equippedLocalization;
    LocalizationTagId getFreeLocalization;
    LocalizationTagId reachLevelLocalization;
    Ref<Toggle> deskToggle;

    static void Describe(Type<WindowCustomization>& type);

    void Open() override;

private:
    using Entry = std::shared_ptr<RankUnlockableData>;

    void Init();
    void AddSlot(const Entry& entry, Ref<SceneObject> grid);
    void Refresh(Ref<WindowItemSlotUI> slot, const Entry& entry);
    PopupButton::Settings EquipSettings(const Entry& entry);
    PopupButton::Settings UnlockSettings(const Entry& entry);

    Event<> _updateItems;
    bool _initialized = false;
};

}  // namespace Plexmoor::UI
