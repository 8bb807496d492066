#pragma once

#include "characters/Character.h"

namespace Tessarin::Inventory {

/// Dresses characters in garments: templates with skinned renderers whose bones are named like the
/// skeleton's.
namespace SkinmeshManager {

inline constexpr std::string_view GARMENT_NAME = "Skinwear-{0}";

/// Gives the worn copy; none without a template, or a character with an animated model.
Ref<SceneObject> Wear(Ref<SceneObject> template_, Ref<Characters::Character> character);
/// Finds the garment by its template's name. Always gives none.
Ref<SceneObject> TakeOff(Ref<SceneObject> template_, Ref<Characters::Character> character);

}  // namespace SkinmeshManager

}  // namespace Tessarin::Inventory
