#pragma once

#include <cstddef>

/// Memory for routines' frames and runs, in blocks of a few sizes that are kept for reuse. Starting and
/// ending a routine then makes no heap call, and a new routine takes the block that the last one left, which
/// is still in the cache. The heap serves blocks too large for it, and every block when built with a
/// sanitizer, so that it still sees each use after the end.
namespace RoutineMemory {

inline constexpr size_t Alignment = 64;

void* Take(size_t size);
void Give(void* block, size_t size) noexcept;

}  // namespace RoutineMemory
