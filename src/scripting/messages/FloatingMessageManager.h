#pragma once

#include "platform/core/Color.h"
#include "platform/core/PerRun.h"
#include "platform/core/SceneObject.h"

/// Short texts that float by an object and face the camera.
namespace Tessarin::Messages::FloatingMessageManager {

inline constexpr const char* CANVAS_ASSET_PATH = "Tessarin/Messages/FloatingMessage";
/// How long a message takes to close.
inline constexpr float TRANSITION_TIME = 0.3f;
/// The animator trigger "Close"; -1 until the first message.
inline int ANIMATOR_HASH_CLOSE = -1;
/// The template of the last message: the general settings' own, or else the default.
inline PerRun<Ref<SceneObject>> TEMPLATE;

/// The message is a child of `target`, and is gone after `duration` seconds whatever the time scale.
void Show(const std::string& message, Color color, Ref<SceneObject> target, Vec3 offset, float duration);

}  // namespace Tessarin::Messages::FloatingMessageManager
