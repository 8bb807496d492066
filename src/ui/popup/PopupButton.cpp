/*
 * Dresses a button from a Settings record and schedules what the record wants later.
 * SetButtonDetails first undoes what an earlier record may have left, then sets text and action,
 * then looks, and last the timed parts. The presets fill in only some fields, and the rest keep
 * the defaults of the record.
 */
#include "ui/popup/PopupButton.h"

#include "foundation/Constants.h"
#include "foundation/kit/ActionScheduler.h"
#include "foundation/utils/InterfaceExtensions.h"
#include "platform/core/Time.h"
#include "ui/widgets/ButtonsSoundController.h"
#include "ui/widgets/UIAtlasController.h"

using Settings = PopupButton::Settings;
namespace Colors = Constants::Colors;

Settings Settings::YellowClaimButtonWithAd() {
    return {.useShine = true, .text = "CLAIM", .spriteName = "play", .color = Colors::YellowButton};
}

Settings Settings::YellowClaimButton() {
    return {.text = "CLAIM", .color = Colors::YellowButton};
}

Settings Settings::GreenGet3XButtonWithAd() {
    return {.useShine = true, .text = "3X", .spriteName = "play", .color = Colors::GreenButton};
}

// Has neither text nor action, so the caller must add one of them for the button to appear.
Settings Settings::GreenButton() {
    return {.spriteName = "play", .color = Colors::GreenButton};
}

Settings Settings::BlueButtonWithShine() {
    return {.useShine = true, .color = Colors::BlueButton};
}

Settings Settings::BlueButtonWithoutShine() {
    return {.color = Colors::BlueButton};
}

Callback<> PopupButton::ButtonSound() {
    // The controller is looked up at the click and not when the record is built, so records can be
    // made before it exists. Without one the click is silent.
    return Callback<>::Unowned([] {
        if (const auto sounds = ButtonsSoundController::Instance()) sounds->PlayButtonSound();
    });
}

void PopupButton::Describe(Type<PopupButton>& type) {
    type.Field("button", &PopupButton::button)
        .Field("image", &PopupButton::image)
        .Field("border", &PopupButton::border);
    type.Field("shiny", &PopupButton::shiny).Field("canvasGroup", &PopupButton::canvasGroup);
}

void PopupButton::SetButtonDetails(const Settings& settings) const {
    // The same button serves one record after another. An earlier check may have left it
    // unpressable, and an earlier delay may have left it hidden.
    button->interactable = true;
    canvasGroup->SetShown(true);
    Utils::Extensions::SetButtonDetails(button, settings.text, settings.action, settings.fontColor);
    button->onClick.Add(settings.soundAction);
    SetLooks(settings);
    // Comes last because it reads whether the object is active, which depends on the text and
    // action set above.
    Schedule(settings);
}

void PopupButton::SetLooks(const Settings& settings) const {
    button->Owner()->SetLocalScale(Vec3(1));
    image->sprite = UIAtlasController::Instance()->GetSprite(settings.spriteName);
    // A name that yields no sprite hides the icon instead of showing a blank one.
    image->Owner()->SetActive(bool(image->sprite));
    image->Owner()->SetSiblingIndex(settings.spritePositionRight ? std::numeric_limits<int>::max() : 0);

    Graphic& face = *button->targetGraphic;
    face.color = settings.justText ? Color::Clear() : settings.color;
    // A text-only face is clear, and the shadow takes its alpha from the face.
    if (const auto shadow = face.Owner()->Get<Shadow>())
        shadow->SetEffectColor(Lerp(settings.color, Color::Black(), 0.2f));
    border->SetActive(settings.useBorder && !settings.justText);
    if (shiny) shiny->SetEnabled(settings.useShine);
}

void PopupButton::Schedule(const Settings& settings) const {
    ActionScheduler& scheduler = *ActionScheduler::Instance();
    const Ref<SceneObject> object = button->Owner();
    // Without this, a delayed show from the earlier record could reveal the button too soon.
    scheduler.CancelAction(object);
    if (settings.enableDelay > 0) {
        canvasGroup->SetShown(false);
        // Only the group is hidden during the delay, while the object keeps its own active state.
        // That state is captured here, so a button that has nothing to show stays hidden when the
        // delay ends.
        const auto show = [group = canvasGroup, wasActive = object->IsActiveSelf()] {
            group->SetShown(wasActive);
        };
        scheduler.LoadDelayedAction(object, {canvasGroup, show}, settings.enableDelay);
    }
    if (settings.UpdateInteractable) {
        // Copies the view and the function, because the check goes on long after the settings
        // reference has ended.
        const auto check = [view = *this, allowed = settings.UpdateInteractable] {
            view.UpdateInteractable(allowed());
        };
        scheduler.LoadRepeatingAction(object, {button, check}, Time::PhysicsStep());
    }
}

// Ends the check that Schedule repeats at every physics step. WindowPopup calls it on closing,
// when the scheduler may be absent.
void PopupButton::CancelInteractableCheck() const {
    if (const auto scheduler = ActionScheduler::Instance()) scheduler->CancelRepeatingAction(button->Owner());
}
