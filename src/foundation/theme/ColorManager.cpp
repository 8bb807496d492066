/*
 * Picks colours from one authored list in two ways: freely for the material's tint, and without
 * repeats for the roles of player and other. The tint is applied on creation, while a role's
 * colour is drawn when first asked for and then kept. Unique draws all use up one shared list,
 * which is refilled when empty.
 */
#include "foundation/theme/ColorManager.h"

#include "foundation/utils/Extensions.h"
#include "platform/content/Type.h"

using ColorData = ColorManager::ColorData;

void ColorData::Describe(Type<ColorData>& type) {
    type.Field("color", &ColorData::color);
}

// Different colours can share a value: opaque red and opaque green both give 255 + 255 = 510.
// Channels outside 0 to 1 are clamped first.
int ColorData::Value() const {
    int sum = 0;
    for (const float channel : {color.r, color.g, color.b, color.a})
        sum += RoundToInt(Clamp01(channel) * 255);
    return sum;
}

void ColorManager::Describe(Type<ColorManager>& type) {
    using M = ColorManager;
    type.Field("obstacleColors", &M::obstacleColors).Field("globalMaterial", &M::globalMaterial);
    type.Field("colorProperty", &M::colorProperty).Field("colorProperty2", &M::colorProperty2);
}

void ColorManager::WhenCreated() {
    if (!globalMaterial) return;
    // Must be read before `SetProperties` below overwrites the same property.
    _materialOriginalColor = globalMaterial->GetColor(colorProperty);
    const Color theme = GetRandomColor().color;
    globalMaterial->SetMainColor(theme);
    SetProperties(theme);
}

void ColorManager::WhenDestroyed() {
    if (globalMaterial) SetProperties(_materialOriginalColor);
}

// Does not check the material; both callers do so first.
void ColorManager::SetProperties(Color color) {
    globalMaterial->SetColor(colorProperty, color);
    globalMaterial->SetColor(colorProperty2, color);
}

ColorData ColorManager::GetRandomColor() const {
    return Utils::Extensions::PickRandom(obstacleColors);
}

ColorData ColorManager::GetRandomUniqueColor() {
    if (obstacleColors.empty()) throw Error("there are no theme colours");
    // With three colours, calls one to three give each once; the fourth refills the list and may
    // repeat the third.
    if (_availableColorDataList.empty()) _availableColorDataList = obstacleColors;
    Utils::Extensions::Shuffle(_availableColorDataList);
    const ColorData taken = _availableColorDataList.back();
    _availableColorDataList.pop_back();
    return taken;
}

ColorData ColorManager::DrawnOnce(std::optional<ColorData>& drawn) {
    // The draw takes the colour out of the shared list, so the other role then picks from what is
    // left.
    if (!drawn) drawn = GetRandomUniqueColor();
    return *drawn;
}

ColorData ColorManager::PlayerColorData() {
    return DrawnOnce(_playerColorData);
}

ColorData ColorManager::OtherColorData() {
    return DrawnOnce(_otherColorData);
}

ColorData ColorManager::GetColor(Colors which) {
    if (which == Colors::Player) return PlayerColorData();
    if (which == Colors::Other) return OtherColorData();
    throw Error("{} is not a theme colour's role", EnumName(which));
}
