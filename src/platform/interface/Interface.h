#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

class TypeRegistry;

/// The interface's steps of a frame, and what a player can see of it.
namespace Interface {

/// Turns this frame's input into pointer events.
void HandleInput();
void UpdateLayout();

/// The texts that can be read now, without their tags, from the back to the front.
std::vector<std::string> VisibleTexts();

struct Control {
    Ref<SceneObject> object;
    /// A screen point at which a tap reaches it.
    Vec2 point;
};
/// Every control that a tap would reach now.
std::vector<Control> ReachableControls();

/// Where a tap reaches an interface object, or else its middle; nothing for any other object.
std::optional<Vec2> ScreenPointOf(Ref<SceneObject> object);

}  // namespace Interface

void RegisterInterface(TypeRegistry& types);
