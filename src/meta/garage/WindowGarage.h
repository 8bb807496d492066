/*
 * Declares a page that is told what to show: the showroom passes models in, and the page answers
 * through the callbacks in Showroom. Init hands over the fleet and those callbacks, and must run
 * before the page is populated or a toggle is used. Open and Close switch the swipe detectors
 * along with the window.
 */
#pragma once

#include "meta/garage/ShowroomModel.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/events/SwipeDetector.h"
#include "platform/interface/graphics/Text.h"
#include "ui/widgets/ToggleWithLock.h"
#include "ui/windows/WindowBase.h"

namespace Plexmoor::UI {

/// The page of the unit that the showroom looks at. The showroom fills it, and does what it is asked there.
class WindowGarage final : public WindowBase {
public:
    using Model = Game::Scripts::Runtime::Garage::ShowroomModel;
    using SkinType = DispatchUnlockableData::Skin::SkinType;

    // The page calls getCar at each toggle change, so a toggle acts on the unit of that moment.
    // Swipes use the move pair and buttons the arrow pair, which lets the showroom invert swipes
    // alone.
    struct Showroom {
        std::function<Model()> getCar;
        Callback<> UpdateSkins;
        Callback<SkinType> UnlockSkin;
        Callback<SkinType> ChangeSkin;
        Callback<> moveLeft;
        Callback<> moveRight;
        Callback<> arrowLeft;
        Callback<> arrowRight;
    };

    Ref<Text> _unlockLevel;
    Ref<Text> _vehicleName;
    Ref<Text> _nameUnitFormattable;
    Ref<Text> _vehicleQuantity;
    Ref<Text> _weekFormattable;
    Ref<Text> _upgradeCost;
    Ref<Text> skinCost;
    LocalizationTagId _unlockLevelKey;
    LocalizationTagId _nameUnitTargetKey;
    LocalizationTagId _weekTargetKey;
    LocalizationTagId freeTagKey;
    Ref<CanvasGroup> _lockedPanel;
    Ref<CanvasGroup> _footerPanel;
    Ref<CanvasGroup> _leftRightArrowsGroup;
    Ref<Image> buyIconImage;
    Ref<Image> buySkinIconImage;
    std::string cashIconSpriteName = "cash_Icon_stroked";
    std::string adsIconSpriteName = "play";
    Ref<Button> _buyButton;
    Ref<Button> buySkinButton;
    Ref<Button> buttonLeftArrow;
    Ref<Button> buttonRightArrow;
    /// The first is copied until there is one for each of the store's colours.
    std::vector<Ref<ToggleWithLock>> skinToggles;
    Ref<SwipeDetector> _swipeRight;
    Ref<SwipeDetector> _swipeLeft;
    Event<> onClose;

    static void Describe(Type<WindowGarage>& type);

    /// Once for each window.
    void Init(Ref<DispatchData> fleet, Showroom operations);
    void PopulateUI(const std::vector<Model>& models, int index, Callback<Model> buyAction);
    // Sets the toggles without raising their listeners, so a redraw does not change the skin.
    void UpdateSkinsUI(const Model& model) const;

    void Open() override;
    void Close() override;

private:
    void SetUpSkinToggles();
    void SkinToggled(ToggleWithLock& toggle, SkinType type, bool on);
    // Besides the price and icon, this replaces the window's repeating advert check, or ends it
    // when the price is in cash.
    void SetUpBuyButton(int cost, Text& text, Image& icon, Ref<Button> button, bool forAdvert);
    void ListenToSwipes(bool listen) const;

    Ref<DispatchData> store;
    Showroom showroom;
};

}  // namespace Plexmoor::UI
