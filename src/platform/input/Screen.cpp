/*
 * Keeps the picture's size for the run, with each side set to at least one pixel.
 */
#include "platform/input/Screen.h"

#include "platform/core/PerRun.h"

namespace Screen {
namespace {

PerRun<Vec2> size;

}  // namespace

Vec2 Size() {
    return *size;
}

void SetSize(glm::ivec2 pixels) {
    *size = glm::max(pixels, 1);
}

}  // namespace Screen
