/*
 * Hashes a record through its Compared() tuple, going into nested records the same way.
 */
#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Maths.h"

/// Folds the fields of a record, in order, into one hash.
namespace RecordHash {

// Declared ahead so that the general Of below can pass tuples to it.
template <class... Fields>
size_t Of(const std::tuple<Fields...>& fields);

template <class T>
size_t Of(const T& field) {
    if constexpr (requires { field.Compared(); }) {
        return Of(field.Compared());
    } else if constexpr (std::same_as<T, Color>) {
        return Of(std::tie(field.r, field.g, field.b, field.a));
    } else if constexpr (std::same_as<T, Vec2>) {
        return Of(std::tie(field.x, field.y));
    } else {
        return field == T() ? 0 : std::hash<T>()(field);
    }
}

template <class... Fields>
size_t Of(const std::tuple<Fields...>& fields) {
    size_t hash = 0;
    // Order counts. Two fields that hash to 2 and 3 give 0 * 397 ^ 2 = 2, then 794 ^ 3 = 793.
    std::apply([&](const auto&... field) { ((hash = hash * 397 ^ Of(field)), ...); }, fields);
    return hash;
}

}  // namespace RecordHash
