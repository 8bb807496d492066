/*
 * Runs the on-screen message box by driving an animator and a text found in a copy of its
 * template. `OnCreate` fills both references and the parameter hashes, so it has to run before a
 * text is shown or hidden. Showing takes effect at once, while hiding waits and then checks
 * `MESSAGE_STATE_OPEN` again, the flag through which a later `ShowText` calls off the close.
 */
#include "scripting/messages/SimpleMessageManager.h"

#include "platform/animation/Animator.h"
#include "platform/interface/graphics/Text.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/interface/EventSystemManager.h"

namespace Tessarin::Messages {

PerRun<bool> SimpleMessageManager::MESSAGE_STATE_OPEN;

void SimpleMessageManager::Describe(Type<SimpleMessageManager>& type) {
    type.Operation("ShowText", &SimpleMessageManager::ShowText)
        .Operation("HideText", &SimpleMessageManager::HideText);
}

void SimpleMessageManager::OnCreate() {
    EventSystemManager::Wakeup();
    ANIMATOR_HASH_SHOW = Animator::StringToHash("Show");
    ANIMATOR_HASH_HIDE = Animator::StringToHash("Hide");
    ANIMATOR_HASH_OPEN = Animator::StringToHash("IsOpen");
    // The settings' template wins; the default asset is loaded only if none is set.
    const Ref<SceneObject> chosen = DatabaseGeneral::Load()->templateSimpleMessage;
    const Ref<SceneObject> box =
        CopyOf(chosen ? chosen : Resources::Load<SceneObject>(CANVAS_ASSET_PATH), Owner());
    messageAnimator = box->GetInChildren<Animator>();
    text = box->GetInChildren<Text>();
}

void SimpleMessageManager::ShowText(const std::string& message, Color color) {
    text->text = message;
    text->color = color;
    *MESSAGE_STATE_OPEN = true;
    messageAnimator->SetTrigger(ANIMATOR_HASH_SHOW);
    messageAnimator->SetBool(ANIMATOR_HASH_OPEN, true);
}

void SimpleMessageManager::HideText() {
    // With a hide at 2.00 s and a new text at 2.05 s, the call at 2.10 s finds the flag true and
    // leaves the box open.
    constexpr float Grace = 0.1f;
    *MESSAGE_STATE_OPEN = false;
    CallLater(Grace, {this, &SimpleMessageManager::HideUnlessReopened});
}

void SimpleMessageManager::HideUnlessReopened() {
    if (*MESSAGE_STATE_OPEN) return;
    messageAnimator->SetTrigger(ANIMATOR_HASH_HIDE);
    messageAnimator->SetBool(ANIMATOR_HASH_OPEN, false);
}

}  // namespace Tessarin::Messages
