#include "scripting/messages/SimpleMessageManager.h"

#include "platform/animation/Animator.h"
#include "platform/interface/graphics/Text.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/interface/EventSystemManager.h"

namespace Tessarin::Messages {
namespace {

PerRun<bool> MESSAGE_STATE_OPEN;

}  // namespace

void SimpleMessageManager::Describe(Type<SimpleMessageManager>& type) {
    type.Operation("ShowText", &SimpleMessageManager::ShowText)
        .Operation("HideText", &SimpleMessageManager::HideText);
}

void SimpleMessageManager::OnCreate() {
    EventSystemManager::Wakeup();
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
    messageAnimator->SetTrigger("Show");
    messageAnimator->SetBool("IsOpen", true);
}

void SimpleMessageManager::HideText() {
    constexpr float Grace = 0.1f;
    *MESSAGE_STATE_OPEN = false;
    CallLater(Grace, {this, &SimpleMessageManager::HideUnlessReopened});
}

void SimpleMessageManager::HideUnlessReopened() {
    if (*MESSAGE_STATE_OPEN) return;
    messageAnimator->SetTrigger("Hide");
    messageAnimator->SetBool("IsOpen", false);
}

}  // namespace Tessarin::Messages
