#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Error.h"

namespace Game::Scripts::OfficeIdle {

/// Of a list with one entry for each level from 0. The last one serves all higher levels.
template <class T>
const T& ForLevel(const std::vector<T>& entries, int level) {
    if (entries.empty()) throw Error("there is nothing to show for level {}", level);
    return entries[std::clamp<ptrdiff_t>(level, 0, std::ssize(entries) - 1)];
}

}  // namespace Game::Scripts::OfficeIdle
