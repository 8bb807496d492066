#pragma once

#include "foundation/utils/PriorityQueue.h"
#include "platform/interface/layout/LayoutGroup.h"
#include "platform/particles/ParticleEffect.h"
#include "services/adverts/AdsManager.h"
#include "ui/popup/PopupData.h"
#include "ui/windows/WindowBaseAnimated.h"

/// The one popup that every offer and notice uses. A request that the UI gate refuses waits, and is shown two
/// seconds after the gate is free again.
class WindowPopup final : public WindowBaseAnimated {
public:
    using PopupData = ::PopupData;

    Ref<Image> titleBackground;
    PopupText titleText;
    PopupText topDescriptionText;
    PopupText middleDescriptionText;
    PopupText bottomDescriptionText;
    /// Three.
    std::vector<PopupButton> buttons;
    Ref<Button> closeButton;
    PopupImage popupImage;
    /// Behind the whole popup.
    Ref<Image> panelImage;
    Ref<SceneObject> verticalButtonsPanel;
    Ref<SceneObject> horizontalButtonsPanel;
    Ref<VerticalLayout> windowVerticalLayoutGroup;
    /// Optional.
    Ref<ParticleEffect> levelUpParticleSystem;

    static void Describe(Type<WindowPopup>& type);

    /// The one way to show it. A request equal to one that shows or waits is dropped.
    void Init(const PopupData& data);
    void CheckPendingPopups();

    /// Does nothing, so that `WindowManager::Open` is a way to find the popup.
    void Open() override {}
    void Close() override;

    /// The record of the standard offer to watch a video.
    static PopupData RewardedVideoOffer(const std::string& title, const std::string& description,
                                        const std::string& buttonText, const std::string& iconImageName);
    /// Shows an offer whose first button plays the video. `ended` hears exactly once whether it paid, however
    /// the offer ends; `success` runs as the `grant` of `AdsManager::WatchRewarded`.
    static void ShowRewardedVideoPopup(PopupData offer, RewardedVideoName rewardedVideoName,
                                       Callback<> success, Callback<bool> ended = {});
    static void ShowRewardedVideoPopup(const std::string& title, const std::string& description,
                                       const std::string& buttonText, const std::string& iconImageName,
                                       RewardedVideoName rewardedVideoName, Callback<> success,
                                       Callback<bool> ended = {});

    void WhenLoaded() override;
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void Closed() override;
    void Show(const PopupData& data);
    void InitInternal(const PopupData& data);
    void ArrangeButtons(PopupData::ButtonsLayout layout) const;
    void Borrow(const PopupData& data);
    void RemoveAllAddedContent();
    void CheckPendingPopupsSoon();

    /// Each borrowed panel, and the parent that it came from.
    OrderedMap<Ref<SceneObject>, Ref<SceneObject>> addedContent;
    Utils::Queue::PriorityQueue<PopupData> _popupQueue;
    std::optional<PopupData> _currentPopupData;
};
