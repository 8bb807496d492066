/*
 * Shows one popup at a time and queues the others. Init asks the UI state machine for leave to
 * open; if refused, it queues the data or drops it as a duplicate. Closed gives the state back and
 * runs onGone. The gate events lead, after a delay, to CheckPendingPopups, which shows the next in
 * the queue. The static functions at the end build a rewarded video offer on top of this and see
 * that its result is reported once.
 */
#include "ui/popup/WindowPopup.h"

#include "foundation/Constants.h"
#include "foundation/events/EventManager.h"
#include "foundation/states/UIStateManager.h"
#include "foundation/utils/InterfaceExtensions.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "ui/windows/WindowManager.h"

using Plexmoor::UI::WindowManager;

namespace {

constexpr size_t ButtonCount = 3;
constexpr std::array GateEvents = {EventManager::Events::OnAllUiClosed,
                                   EventManager::Events::OnTutorialEnded};

// The answer tells whether the transition was made. Opening depends on it, while closing ignores
// it.
bool PassGate(UIStateTransition transition) {
    return UIStateManager::Instance()->FSM().MakeTransition(transition);
}

}  // namespace

void WindowPopup::Describe(Type<WindowPopup>& type) {
    using W = WindowPopup;
    type.Base<WindowBaseAnimated>()
        .Field("titleBackground", &W::titleBackground)
        .Field("titleText", &W::titleText);
    type.Field("topDescriptionText", &W::topDescriptionText)
        .Field("middleDescriptionText", &W::middleDescriptionText);
    type.Field("bottomDescriptionText", &W::bottomDescriptionText).Field("buttons", &W::buttons);
    type.Field("closeButton", &W::closeButton)
        .Field("popupImage", &W::popupImage)
        .Field("panelImage", &W::panelImage);
    type.Field("verticalButtonsPanel", &W::verticalButtonsPanel)
        .Field("horizontalButtonsPanel", &W::horizontalButtonsPanel);
    type.Field("windowVerticalLayoutGroup", &W::windowVerticalLayoutGroup)
        .Field("levelUpParticleSystem", &W::levelUpParticleSystem);
    type.Operation("CheckPendingPopups", &W::CheckPendingPopups);
}

void WindowPopup::WhenLoaded() {
    WindowBaseAnimated::WhenLoaded();
    if (buttons.size() == ButtonCount) return;
    // InitInternal reads buttons 0 to 2 by index, so the list must have exactly that length.
    buttons.resize(ButtonCount);
    Log::Error("WindowPopup must have 3 buttons assigned to buttons array!");
}

void WindowPopup::WhenCreated() {
    for (const char* event : GateEvents)
        EventManager::Instance()->RegisterForEvent(event, {this, &WindowPopup::CheckPendingPopupsSoon});
}

void WindowPopup::WhenDestroyed() {
    // The gate goes with the scene too, so a popup that is showing leaves it as it is.
    for (const char* event : GateEvents)
        EventManager::UnRegisterForEvent(event, {this, &WindowPopup::CheckPendingPopupsSoon});
}

// Only starts the wait. The queue and the gate are looked at when it ends, as both may have
// changed by then.
void WindowPopup::CheckPendingPopupsSoon() {
    // Whoever holds play paused may be waiting for the answer to a popup in the queue.
    Tweens::DelayedCall(2, {this, &WindowPopup::CheckPendingPopups}).SetUnscaled(Time::Scale() == 0);
}

void WindowPopup::Init(const PopupData& data) {
    if (PassGate(UIStateTransition::OPENING_POPUP)) return Show(data);
    // Equality ignores callbacks, so a request that differs only in its actions is dropped too.
    // Its own onGone still runs, so its sender is not left waiting.
    if (_popupQueue.Contains(data) || _currentPopupData == data) return data.onGone();
    _popupQueue.Enqueue(data);
}

void WindowPopup::CheckPendingPopups() {
    // The count is checked first, because an empty queue would otherwise take the gate with no
    // popup to give it back. Of waiting priorities 5 and 1, the 1 is shown first.
    if (_popupQueue.Count() > 0 && PassGate(UIStateTransition::OPENING_POPUP)) Show(_popupQueue.Dequeue());
}

void WindowPopup::Show(const PopupData& data) {
    // A close that was asked for while it was hidden must not take this one with it.
    Tweens::Kill(windowPanel);
    WindowBaseAnimated::Open();
    // A copy is kept because the argument may be a temporary from the queue, and Closed still
    // needs its onGone.
    _currentPopupData = data;
    InitInternal(data);
}

void WindowPopup::Close() {
    WindowBaseAnimated::Close();
    if (!levelUpParticleSystem) return;
    levelUpParticleSystem->Stop();
    levelUpParticleSystem->Clear();
}

// Ends what Close began. The data is cleared and the gate released before onGone runs, so a
// handler may ask for another popup, even an equal one, without meeting the old state.
void WindowPopup::Closed() {
    WindowBaseAnimated::Closed();
    const std::optional<PopupData> shown = std::exchange(_currentPopupData, std::nullopt);
    RemoveAllAddedContent();
    for (const PopupButton& button : buttons) button.CancelInteractableCheck();
    PassGate(UIStateTransition::CLOSING_POPUP);
    if (shown) shown->onGone();
}

void WindowPopup::InitInternal(const PopupData& data) {
    if (levelUpParticleSystem) {
        levelUpParticleSystem->Owner()->SetActive(data.useLevelupParticles);
        if (data.useLevelupParticles) levelUpParticleSystem->Play();
    }
    windowVerticalLayoutGroup->spacing = data.elementsSpacing;
    topDescriptionText.SetData(data.topDescriptionSettings);
    bottomDescriptionText.SetData(data.bottomDescriptionSettings);
    middleDescriptionText.SetData(data.middleDescriptionSettings);
    titleText.SetData(data.titleSettings);
    buttons[0].SetButtonDetails(data.button1Settings);
    buttons[1].SetButtonDetails(data.button2Settings);
    buttons[2].SetButtonDetails(data.button3Settings);
    panelImage->color = data.BackgroundColor;
    titleBackground->color = data.titleBackgroundColor;
    popupImage.SetData(data.imageSettings);

    // A given action replaces the closing, so it has to close the popup itself if that is wanted.
    const Callback<> close =
        data.closeButtonAction ? data.closeButtonAction : Callback<>(this, &WindowPopup::Close);
    Utils::Extensions::SetButtonDetails(closeButton, "", close, Color::Black());
    // Comes after the details are set, so that showCloseButton has the last word.
    closeButton->Owner()->SetActive(data.showCloseButton);
    ArrangeButtons(data.buttonsLayout);
    Borrow(data);
}

// Both layouts share the same three buttons. They are moved each time, since the popup before may
// have left them in the other panel.
void WindowPopup::ArrangeButtons(PopupData::ButtonsLayout layout) const {
    const bool vertical = layout == PopupData::ButtonsLayout::Vertical;
    const Ref<SceneObject> panel = vertical ? verticalButtonsPanel : horizontalButtonsPanel;
    panel->SetActive(true);
    for (const PopupButton& view : buttons) view.button->Owner()->SetParent(panel, false);
    (vertical ? horizontalButtonsPanel : verticalButtonsPanel)->SetActive(false);
}

void WindowPopup::Borrow(const PopupData& data) {
    using Placement = PopupData::AdditionalContentPlacement;
    const Ref<SceneObject> layout = windowVerticalLayoutGroup->Owner();
    for (const Ref<RectTransform> rect : data.additionalContent) {
        // Remembers the panel's home before it is moved. A panel listed twice is skipped the
        // second time, or the popup's own layout would be recorded as its home.
        if (!rect || !addedContent.TryAdd(rect->Owner(), rect->Owner()->Parent())) continue;
        const Ref<SceneObject> panel = rect->Owner();
        panel->SetParent(layout, false);
        panel->SetLocalScale(Vec3(1));
        // Each panel goes to the very front, so A and B listed in that order end up as B, A.
        if (data.additionalContentPlacement == Placement::Top) panel->SetSiblingIndex(0);
        // The count already includes the panel. With 6 children it gets index 4, just before the
        // last, and a second panel then gets index 5 of 7, after the first.
        if (data.additionalContentPlacement == Placement::Middle)
            panel->SetSiblingIndex(static_cast<int>(layout->Children().size()) - 2);
    }
}

void WindowPopup::RemoveAllAddedContent() {
    // Empties the record before the panels go home, so the next popup starts with none. A panel
    // destroyed meanwhile is passed over.
    for (const auto& [panel, parent] : std::exchange(addedContent, {})) {
        if (panel) panel->SetParent(parent, false);
    }
}

// Sets up only the first button; the other two have no text or action and stay hidden. The
// preset's caption and colour are replaced.
PopupData WindowPopup::RewardedVideoOffer(const std::string& title, const std::string& description,
                                          const std::string& buttonText, const std::string& iconImageName) {
    using Constants::Colors::FromRgb;
    PopupData offer;
    offer.titleSettings = {FontType::RoundedSemiBold, title, 32, Color::White(), Alignment::Center};
    offer.titleBackgroundColor = FromRgb(0x3E60E4);
    offer.middleDescriptionSettings = {.text = description, .fontSize = 30, .color = FromRgb(0x4B60E0)};
    offer.imageSettings = {
        .imageWidth = 150, .imageHeight = 150, .spriteName = iconImageName, .imageColor = Color::Black()};
    offer.button1Settings = PopupButton::Settings::YellowClaimButtonWithAd();
    offer.button1Settings.text = buttonText;
    offer.button1Settings.color = FromRgb(0x65DD58);
    // Asked repeatedly while the offer shows, so the button follows the availability of a video.
    offer.button1Settings.UpdateInteractable = AdsManager::RewardedVideoAvailable;
    return offer;
}

void WindowPopup::ShowRewardedVideoPopup(PopupData offer, RewardedVideoName rewardedVideoName,
                                         Callback<> success, Callback<bool> ended) {
    const Ref<WindowPopup> popup = WindowManager::Open<WindowPopup>();
    // No window means no offer, and the caller still gets its answer.
    if (!popup) return ended(false);
    struct Outcome {
        Callback<bool> ended;
        bool watching = false;
        bool gone = false;
    };
    // Shared by the button, the video's end and onGone, which all run after this function has
    // returned.
    const auto outcome = std::make_shared<Outcome>(std::move(ended));
    const auto watched = Callback<bool>::Unowned([outcome, popup](bool paid) {
        // Takes the callback out before calling it, so it cannot be called a second time.
        Guarded(nullptr, [&] { std::exchange(outcome->ended, {})(paid); });
        // A video closed early ends a moment later. By then the player may have closed the offer, and even
        // opened another: neither is closed again.
        if (!outcome->gone && popup && popup->IsOpen()) WindowManager::Close<WindowPopup>();
    });
    offer.button1Settings.action = Callback<>::Unowned([=] {
        // The first press finds false and starts the video. Later presses find true and do
        // nothing.
        if (!std::exchange(outcome->watching, true))
            AdsManager::WatchRewarded(rewardedVideoName, success, watched);
    });
    offer.onGone = Callback<>::Unowned([outcome] {
        outcome->gone = true;
        // If a video was started, its end brings the answer, so closing the popup meanwhile
        // reports nothing. This also answers false when Init drops the offer as a duplicate.
        if (!outcome->watching) std::exchange(outcome->ended, {})(false);
    });
    popup->Init(offer);
}

void WindowPopup::ShowRewardedVideoPopup(const std::string& title, const std::string& description,
                                         const std::string& buttonText, const std::string& iconImageName,
                                         RewardedVideoName rewardedVideoName, Callback<> success,
                                         Callback<bool> ended) {
    ShowRewardedVideoPopup(RewardedVideoOffer(title, description, buttonText, iconImageName),
                           rewardedVideoName, std::move(success), std::move(ended));
}
