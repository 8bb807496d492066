#pragma once

#include "foundation/utils/MathUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

/// Random picks, and small conveniences for objects. Those for the interface are in InterfaceExtensions.h.
namespace Utils::Extensions {

using MathUtils::RandomRangeRoundUp;
using MathUtils::RoundUp;

inline void TrySetActive(Ref<SceneObject> sceneObject, bool active) {
    if (sceneObject) sceneObject->SetActive(active);
}

inline std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> transform) {
    return transform->Children();
}

/// From any collection, a dictionary's keys included. Raises an error for an empty one.
template <class List>
auto PickRandom(const List& list) {
    const auto count = static_cast<int>(std::ranges::distance(list));
    if (count == 0) throw Error("there is nothing to pick from");
    return *std::ranges::next(std::ranges::begin(list), Random().Range(0, count));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[n - 1], list[Random().Range(0, n)]);
}

/// At most `qty` of its elements, in random order.
template <class T>
std::vector<T> PickRandom(std::vector<T> list, int qty) {
    Shuffle(list);
    list.erase(list.begin() + std::clamp<ptrdiff_t>(qty, 0, std::ssize(list)), list.end());
    return list;
}

template <DescribedEnum T>
T PickRandomEnum() {
    return static_cast<T>(PickRandom(EnumOf<T>().members).value);
}

// These belong to authoring, and do nothing in the game.
inline std::string GetTemplatePathRelativeToResources(Ref<SceneObject>) {
    return "";
}
inline void Log(Ref<Component>, std::string_view /*text*/, Color) {}
inline void LogField(Ref<Component>, std::string_view /*fieldName*/) {}

}  // namespace Utils::Extensions
