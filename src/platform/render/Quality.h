#pragma once

/// How much work a picture may take. Level 0 has no shadows, 1 has shadows, and 2 has softer ones and
/// multisampling. A run starts at the highest; a window without a graphics card lowers it to 1.
namespace Quality {

inline constexpr int Highest = 2;

int Level();
/// A level out of range is the nearest one. Multisampling only changes with `applyExpensiveChanges`.
void SetLevel(int level, bool applyExpensiveChanges = true);
bool IsMultisampled();

}  // namespace Quality
