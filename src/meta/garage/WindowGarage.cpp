/*
 * Fills and runs the page for the showroom's current unit. Init has to come first: it stores the
 * fleet and the showroom's callbacks, which PopulateUI and the skin toggles rely on. Arrows and
 * swipes then go straight out to the showroom, while PopulateUI and UpdateSkinsUI bring a unit's
 * state back in. A change of a skin toggle goes through SkinToggled, which asks for the current
 * car, shows the skin and prepares its purchase. The unit's buy button and the skin's share
 * SetUpBuyButton, and with it one repeating check.
 */
#include "meta/garage/WindowGarage.h"

#include "foundation/kit/ActionScheduler.h"
#include "foundation/utils/InterfaceExtensions.h"
#include "foundation/utils/StringExtensions.h"
#include "platform/content/Copy.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"
#include "ui/widgets/UIAtlasController.h"

namespace Plexmoor::UI {

using Utils::Extensions::SetButtonAction;

// The fleet and the showroom callbacks are not registered, because Init supplies them in code.
void WindowGarage::Describe(Type<WindowGarage>& type) {
    using W = WindowGarage;
    type.Base<WindowBase>().Field("_unlockLevel", &W::_unlockLevel).Field("_vehicleName", &W::_vehicleName);
    type.Field("_nameUnitFormattable", &W::_nameUnitFormattable)
        .Field("_vehicleQuantity", &W::_vehicleQuantity);
    type.Field("_weekFormattable", &W::_weekFormattable).Field("_upgradeCost", &W::_upgradeCost);
    type.Field("skinCost", &W::skinCost).Field("_unlockLevelKey", &W::_unlockLevelKey);
    type.Field("_nameUnitTargetKey", &W::_nameUnitTargetKey).Field("_weekTargetKey", &W::_weekTargetKey);
    type.Field("freeTagKey", &W::freeTagKey).Field("_lockedPanel", &W::_lockedPanel);
    type.Field("_footerPanel", &W::_footerPanel).Field("_leftRightArrowsGroup", &W::_leftRightArrowsGroup);
    type.Field("buyIconImage", &W::buyIconImage).Field("buySkinIconImage", &W::buySkinIconImage);
    type.Field("cashIconSpriteName", &W::cashIconSpriteName)
        .Field("adsIconSpriteName", &W::adsIconSpriteName);
    type.Field("_buyButton", &W::_buyButton).Field("buySkinButton", &W::buySkinButton);
    type.Field("buttonLeftArrow", &W::buttonLeftArrow).Field("buttonRightArrow", &W::buttonRightArrow);
    type.Field("skinToggles", &W::skinToggles).Field("onClose", &W::onClose);
    type.Field("_swipeRight", &W::_swipeRight).Field("_swipeLeft", &W::_swipeLeft);
}

void WindowGarage::Open() {
    WindowBase::Open();
    ListenToSwipes(true);
}

// Listeners of onClose run last, after the base window's own closing and with both swipe detectors
// already off.
void WindowGarage::Close() {
    WindowBase::Close();
    ListenToSwipes(false);
    onClose.Raise();
}

void WindowGarage::ListenToSwipes(bool listen) const {
    _swipeRight->Owner()->SetActive(listen);
    _swipeLeft->Owner()->SetActive(listen);
}

// Listeners are added without clearing earlier ones, so a second call would make one swipe or
// arrow press move twice. The fleet has to be stored before SetUpSkinToggles, which reads its
// colours.
void WindowGarage::Init(Ref<DispatchData> fleet, Showroom operations) {
    store = fleet;
    showroom = std::move(operations);
    _swipeRight->onSwipe.Add(showroom.moveRight);
    _swipeLeft->onSwipe.Add(showroom.moveLeft);
    buttonLeftArrow->onClick.Add(showroom.arrowLeft);
    buttonRightArrow->onClick.Add(showroom.arrowRight);
    SetUpSkinToggles();
}

void WindowGarage::SetUpSkinToggles() {
    const auto& colors = store->skinColors;
    // Content must supply at least one toggle, since at(0) throws on an empty list. With 2 toggles
    // and 5 colours the loop makes 3 copies under the first one's parent.
    while (skinToggles.size() < colors.size()) {
        const Ref<ToggleWithLock> first = skinToggles.at(0);
        skinToggles.push_back(CopyOf(first, first->Owner()->Parent()));
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        const Ref<ToggleWithLock> toggle = skinToggles[i];
        const SkinType type = colors[i].skinType;
        toggle->SetBackgroundColor(colors[i].color);
        // UpdateSkinsUI reads this number back to find the toggle's skin in whichever unit is
        // shown.
        toggle->Data = static_cast<int>(type);
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.Add(this, [this, toggle, type](bool on) { SkinToggled(*toggle, type, on); });
    }
}

void WindowGarage::SkinToggled(ToggleWithLock& toggle, SkinType type, bool on) {
    // The toggles are shared between units, so the skin is looked up in the car of the moment. If
    // that unit lacks the type, nothing changes.
    const auto* skin = showroom.getCar().Data->GetSkin(type);
    if (!skin) return;
    // The lock is refreshed before the test of `on`, so a toggle that is being switched off is
    // updated too.
    toggle.SetLocked(!skin->Unlocked());
    if (!on) return;
    const auto buy = [this, type] {
        showroom.UnlockSkin(type);
        showroom.UpdateSkins();
    };
    SetButtonAction(buySkinButton, {this, buy});
    SetUpBuyButton(skin->cost, *skinCost, *buySkinIconImage, buySkinButton,
                   skin->unlockType == DispatchUnlockableData::UnlockType::RewardedVideo);
    showroom.ChangeSkin(type);
    buySkinButton->Owner()->SetActive(!skin->Unlocked());
}

void WindowGarage::PopulateUI(const std::vector<Model>& models, int index, Callback<Model> buyAction) {
    // An index outside the list throws here, before the page has changed.
    const Model& model = models.at(index);
    const DispatchUnlockableData& unit = *model.Data;
    const bool unlocked = unit.Unlocked();
    _footerPanel->SetShown(unlocked);
    _lockedPanel->alpha = unlocked ? 0 : 1;

    _unlockLevel->text = Format(_unlockLevelKey.LocalizedText(), unit.UnlockLevel());
    _vehicleName->text = unit.LocalizedName();
    _nameUnitFormattable->text = Format(_nameUnitTargetKey.LocalizedText(), unit.LocalizedName());
    _vehicleQuantity->text = std::to_string(unit.Quantity());
    // The product is taken in double and its fraction is dropped: 7.5 would show as 7.
    _weekFormattable->text = Format(_weekTargetKey.LocalizedText(),
                                    TruncateToInt(static_cast<double>(unit.payment) * unit.Quantity()));

    SetUpBuyButton(unit.Cost(), *_upgradeCost, *buyIconImage, _buyButton, store->ShouldUseAdForUnitBuy());
    // The page can be filled more than once, so the old listener must go, or one press would also
    // buy a unit shown earlier. The new one holds its own copy of the model and does not depend on
    // the caller's list.
    _buyButton->onClick.RemoveAllListeners();
    if (unlocked) _buyButton->onClick.Add(this, [buyAction, model] { buyAction(model); });
}

void WindowGarage::SetUpBuyButton(int cost, Text& text, Image& icon, Ref<Button> button, bool forAdvert) {
    text.text = forAdvert ? freeTagKey.LocalizedText() : "$" + Utils::StringExtensions::FormatNumber(cost);
    icon.sprite =
        UIAtlasController::Instance()->GetSprite(forAdvert ? adsIconSpriteName : cashIconSpriteName);
    // Both buttons share the one name: only the last that was set up follows the advert service.
    ActionScheduler::Instance()->CancelRepeatingAction(Owner());
    // A button that the last advert check left disabled becomes usable again here when it now
    // carries a cash price.
    button->interactable = true;
    if (!forAdvert) return;
    const auto follow = [button] { button->interactable = AdsManager::RewardedVideoAvailable(); };
    ActionScheduler::Instance()->LoadRepeatingAction(Owner(), {button, follow}, Time::PhysicsStep());
}

void WindowGarage::UpdateSkinsUI(const Model& model) const {
    const auto& current = model.Data->CurrentSkin();
    for (const Ref<ToggleWithLock> toggle : skinToggles) {
        // A toggle that holds no type is hidden, and so is one whose type this unit lacks.
        const auto* skin = toggle->Data.IsNone()
                               ? nullptr
                               : model.Data->GetSkin(static_cast<SkinType>(toggle->Data.As<int>()));
        toggle->Owner()->SetActive(skin != nullptr);
        if (!skin) continue;
        // Setting it without notice keeps a mere redraw from running SkinToggled and so
        // ChangeSkin. The comparison is by address: it needs GetSkin and CurrentSkin to refer to
        // the same stored skin.
        toggle->SetIsOnWithoutNotify(skin == &current);
        toggle->SetLocked(!skin->Unlocked());
    }
    buySkinButton->Owner()->SetActive(!current.Unlocked());
}

}  // namespace Plexmoor::UI
