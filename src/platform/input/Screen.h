#pragma once

#include "platform/core/Maths.h"

/// The picture that the player sees. Points on it are pixels from the bottom left.
namespace Screen {

Vec2 Size();
void SetSize(glm::ivec2 pixels);

}  // namespace Screen
