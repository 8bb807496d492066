#include "platform/core/RoutineMemory.h"

#include <array>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

constexpr size_t Sizes = 32;
constexpr size_t SlabSize = size_t{64} * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Each thread keeps its own lists, so a block given back on another thread joins that thread's.
struct Pool {
    std::array<FreeBlock*, Sizes> free{};
    char* cursor = nullptr;
    char* end = nullptr;
};
thread_local Pool pool;

/// Slabs are never given back: they hold the blocks of every routine that will ever run at once.
std::mutex slabsLock;
std::vector<void*>& Slabs() {
    static auto* slabs =
        new std::vector<void*>();  // NOLINT(cppcoreguidelines-owning-memory): kept to the end
    return *slabs;
}

size_t SizeClass(size_t size) {
    return (size + RoutineMemory::Alignment - 1) / RoutineMemory::Alignment - 1;
}

}  // namespace

namespace RoutineMemory {

void* Take(size_t size) {
    const size_t sizeClass = SizeClass(size);
    if (!Pooled || sizeClass >= Sizes) return ::operator new(size, std::align_val_t{Alignment});
    if (FreeBlock* block = pool.free[sizeClass]) {
        pool.free[sizeClass] = block->next;
        return block;
    }
    const size_t blockSize = (sizeClass + 1) * Alignment;
    if (static_cast<size_t>(pool.end - pool.cursor) < blockSize) {
        pool.cursor = static_cast<char*>(::operator new(SlabSize, std::align_val_t{Alignment}));
        pool.end = pool.cursor + SlabSize;
        const std::scoped_lock lock(slabsLock);
        Slabs().push_back(pool.cursor);
    }
    return std::exchange(pool.cursor, pool.cursor + blockSize);
}

void Give(void* block, size_t size) noexcept {
    const size_t sizeClass = SizeClass(size);
    if (!Pooled || sizeClass >= Sizes) return ::operator delete(block, std::align_val_t{Alignment});
    auto* free = static_cast<FreeBlock*>(block);
    free->next = pool.free[sizeClass];
    pool.free[sizeClass] = free;
}

}  // namespace RoutineMemory
