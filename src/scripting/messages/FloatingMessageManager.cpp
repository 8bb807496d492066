/*
 * Shows a message in the scene for a given time. Show picks a template, places a copy by the
 * target and starts ShowRoutine on the RoutineHost, so the message doesn't depend on the component
 * that asked for it. The routine turns the copy to the camera, fills in the text, triggers the
 * closing animation and destroys the copy.
 */
#include "scripting/messages/FloatingMessageManager.h"

#include "platform/animation/Animator.h"
#include "platform/cameras/LookAtConstraint.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/graphics/Text.h"
#include "platform/render/Camera.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/core/Hooks.h"
#include "scripting/interface/EventSystemManager.h"
#include "scripting/lists/RoutineHost.h"

namespace Tessarin::Messages::FloatingMessageManager {
namespace {

void FaceCamera(const SceneObject& instance) {
    const Ref<HookCamera> hook = HookCamera::Instance();
    // The hook's own camera is preferred; the first one found in the scene is the substitute.
    const Ref<Camera> camera = hook && hook->Get<Camera>() ? hook->Get<Camera>() : FindFirst<Camera>();
    if (const auto canvas = instance.Get<Canvas>()) canvas->worldCamera = camera;

    const auto constraint = instance.Get<LookAtConstraint>();
    // With neither a hook nor a camera there is nothing to look at, and the constraint stays as it
    // was.
    if (!constraint || !(hook || camera)) return;
    constraint->sources = {{hook ? hook->Owner() : camera->Owner(), 1}};
    constraint->constraintActive = true;
}

// The message is taken by value because the routine outlives the call to Show; a reference could
// dangle after the first wait.
Routine ShowRoutine(std::string message, Color color, Ref<SceneObject> instance, float duration) {
    FaceCamera(*instance);
    const Ref<Animator> animator = instance->GetInChildren<Animator>();
    if (const auto text = instance->GetInChildren<Text>()) {
        text->text = std::move(message);
        text->color = color;
    }
    // The closing time is part of the duration: for a duration of 3 and a transition of 0.5, the
    // trigger fires at 2.5 and the copy goes at 3.
    co_yield WaitRealSeconds{duration - TRANSITION_TIME};
    if (animator) animator->SetTrigger(ANIMATOR_HASH_CLOSE);
    co_yield WaitRealSeconds{TRANSITION_TIME};
    Destroy(instance);
}

}  // namespace

void Show(const std::string& message, Color color, Ref<SceneObject> target, Vec3 offset, float duration) {
    EventSystemManager::Wakeup();
    // Needed before the routine starts, as it fires the closing trigger by this hash.
    ANIMATOR_HASH_CLOSE = Animator::StringToHash("Close");
    // The template set in the general database wins over the built-in asset.
    const Ref<SceneObject> chosen = DatabaseGeneral::Load()->templateFloatingMessage;
    *TEMPLATE = chosen ? chosen : Resources::Load<SceneObject>(CANVAS_ASSET_PATH);
    const Ref<SceneObject> instance = CopyOf(*TEMPLATE, target);
    instance->SetLocalPosition(offset);
    RoutineHost::Start(ShowRoutine(message, color, instance, duration));
}

}  // namespace Tessarin::Messages::FloatingMessageManager
