/*
 * Makes one touch stick, reads it for the player's movement, and ties its visibility to whether
 * the player can be controlled. Visibility follows both the character's event and each
 * GetDirection call.
 */
#include "characters/interaction/TouchStickManager.h"

#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/core/Hooks.h"
#include "scripting/interface/TouchStick.h"

namespace Tessarin::Core {

void TouchStickManager::Describe(Type<TouchStickManager>& type) {
    type.Field("touchStick", &TouchStickManager::touchStick);
    type.Operation("SetVisibility", &TouchStickManager::SetVisibility);
}

void TouchStickManager::OnCreate() {
    Ref<SceneObject> widget = DatabaseGeneral::Load()->templateTouchstick;
    // The database's template wins and the resource is the fallback. With neither, touchStick
    // stays null, which the other methods allow for.
    if (!widget) widget = Resources::Load<SceneObject>(RESOURCE_PATH);
    if (widget) touchStick = CopyOf(widget, Owner())->GetInChildren<TouchStick>(Search::IncludeInactive);
    Scenes::Loaded().Add(this, &TouchStickManager::FollowPlayer);
    FollowPlayer();
}

void TouchStickManager::FollowPlayer() {
    const Ref<HookPlayer> hook = HookPlayer::Instance();
    const Ref<Characters::Character> player = hook ? hook->Get<Characters::Character>() : nullptr;
    // The stick outlives its scene, and would hang over every later one.
    SetVisibility(false);
    if (!player) return;
    // Removing first keeps a character that is met again from being subscribed twice.
    player->onIsControllable.Remove(this, &TouchStickManager::SetVisibility);
    player->onIsControllable.Add(this, &TouchStickManager::SetVisibility);
}

Vec2 TouchStickManager::GetDirection(Ref<Characters::Character> player) {
    const bool steers = touchStick && player && player->IsControllable();
    // The event reports only changes, so this is what shows the stick for a player who was already
    // controllable when FollowPlayer hid it.
    SetVisibility(steers);
    return steers ? touchStick->GetDirection() : Vec2();
}

void TouchStickManager::SetVisibility(bool visible) {
    if (touchStick) touchStick->Owner()->SetActive(visible);
}

}  // namespace Tessarin::Core
