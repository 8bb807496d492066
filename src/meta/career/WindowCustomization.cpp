/*
 * Builds one slot per desk and per rank, and gives its button the action that fits the entry's
 * state: equip, buy, watch an ad, or just name the level needed. Open() makes the slots once and
 * then raises _updateItems, to which every slot listens. Equipping and finished unlocks raise the
 * same event, so a change to one entry redraws them all. Refresh() is the single place where an
 * entry's state becomes button settings.
 */
#include "meta/career/WindowCustomization.h"

#include "foundation/Constants.h"
#include "foundation/utils/StringExtensions.h"
#include "meta/career/DesksData.h"
#include "meta/career/RankingData.h"
#include "platform/content/Copy.h"
#include "ui/widgets/UIAtlasController.h"

namespace Plexmoor::UI {

namespace Colors = Constants::Colors;

void WindowItemSlotUI::Describe(Type<WindowItemSlotUI>& type) {
    using S = WindowItemSlotUI;
    type.Field("button", &S::button).Field("image", &S::image).Operation("UpdateUI", &S::UpdateUI);
}

void WindowItemSlotUI::SetData(const PopupButton::Settings& buttonSettings, const std::string& itemSpriteName,
                               Callback<> updateAction) {
    button.SetButtonDetails(buttonSettings);
    image->sprite = UIAtlasController::Instance()->GetSprite(itemSpriteName);
    // An image without a sprite would show as a panel.
    image->SetEnabled(bool(image->sprite));
    // Kept for UpdateUI(), which runs it whenever the window raises its update event.
    _updateAction = std::move(updateAction);
}

void WindowCustomization::Describe(Type<WindowCustomization>& type) {
    using W = WindowCustomization;
    type.Base<WindowBase>().Field("moneySpriteIconName", &W::moneySpriteIconName);
    type.Field("adSpriteIconName", &W::adSpriteIconName)
        .Field("reachLevelSpriteIconName", &W::reachLevelSpriteIconName);
    type.Field("desksGridTransform", &W::desksGridTransform)
        .Field("uniformsGridTransform", &W::uniformsGridTransform);
    type.Field("slotTemplate", &W::slotTemplate).Field("deskToggle", &W::deskToggle);
    type.Field("equipLocalization", &W::equipLocalization)
        .Field("equippedLocalization", &W::equippedLocalization);
    type.Field("getFreeLocalization", &W::getFreeLocalization)
        .Field("reachLevelLocalization", &W::reachLevelLocalization);
}

void WindowCustomization::Open() {
    // The exchange sets the flag and returns its old value, so Init() runs on the first opening
    // and never again.
    if (!std::exchange(_initialized, true)) Init();
    // Levels and equipment may have changed while the window was closed, so existing slots are
    // brought up to date before it shows.
    _updateItems.Raise();
    WindowBase::Open();
    // Each opening starts on the desks, whichever tab was left open.
    deskToggle->SetIsOn(true);
}

void WindowCustomization::Init() {
    for (const auto& desk : DesksData::Instance()->dataList()) AddSlot(desk, desksGridTransform);
    for (const auto& rank : RankingData::Instance()->dataList()) AddSlot(rank, uniformsGridTransform);
}

void WindowCustomization::AddSlot(const Entry& entry, Ref<SceneObject> grid) {
    const Ref<WindowItemSlotUI> slot = CopyOf(slotTemplate, grid);
    slot->Owner()->name = entry->name;
    // The scheduler knows a button's check by its name.
    slot->button.button->Owner()->name = entry->name + " Button";
    // The first refresh gives the slot its update action, so it has one before it can hear the
    // event.
    Refresh(slot, entry);
    _updateItems.Add(slot, &WindowItemSlotUI::UpdateUI);
}

void WindowCustomization::Refresh(Ref<WindowItemSlotUI> slot, const Entry& entry) {
    // The update action is this same refresh with the slot and entry copied into it, so the
    // entry's state is read anew each time.
    slot->SetData(entry->Unlocked() ? EquipSettings(entry) : UnlockSettings(entry),
                  entry->sprite ? entry->sprite->AssetName() : "",
                  {this, [=, this] { Refresh(slot, entry); }});
}

PopupButton::Settings WindowCustomization::EquipSettings(const Entry& entry) {
    const bool equipped = entry->IsEquipped();
    const auto equip = [this, entry] {
        // An entry open by default or by level may never have passed through the grant in
        // Unlock(), so its item is added before it is equipped.
        entry->AddItem();
        entry->Equip();
        // The slot that was equipped before must lose its mark too, not just this one.
        _updateItems.Raise();
    };
    // Text and colour are fixed until the next refresh, while UpdateInteractable asks the entry
    // afresh whenever it is called.
    return {.text = (equipped ? equippedLocalization : equipLocalization).LocalizedText(),
            .action = {this, equip},
            .color = equipped ? Colors::LightBlueButton : Colors::Blue,
            .UpdateInteractable = [entry] { return !entry->IsEquipped(); }};
}

PopupButton::Settings WindowCustomization::UnlockSettings(const Entry& entry) {
    using UnlockType = DispatchUnlockableData::UnlockType;
    const UnlockType requirement = entry->Requirement();
    // No action is set here. For unlock level 5 the button shows the localized text followed by 5.
    if (requirement == UnlockType::Level) {
        return {.text = fmt::format("{0} {1}", reachLevelLocalization.LocalizedText(), entry->UnlockLevel()),
                .spriteName = reachLevelSpriteIconName,
                .color = Colors::Greyed};
    }
    // Requirement() reduces the two-step types to their current step, so past the level case what
    // is left is Money or RewardedVideo.
    const bool sold = requirement == UnlockType::Money;
    // Raised whether or not the unlock succeeded; the refresh reads the result from the entry.
    const Callback<bool> ended{this, [this] { _updateItems.Raise(); }};
    return {.text = sold ? Utils::StringExtensions::FormatNumber(entry->Cost())
                         : getFreeLocalization.LocalizedText(),
            .spriteName = sold ? moneySpriteIconName : adSpriteIconName,
            .action = {this, [entry, ended] { entry->Unlock(ended); }},
            .color = Colors::GreenButton};
}

}  // namespace Plexmoor::UI
