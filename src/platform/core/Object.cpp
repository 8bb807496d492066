/*
 * Gives each object a slot in a shared table, through which every `Ref` finds it. Releasing an
 * object empties its slot and raises the slot's generation, so old handles stop matching even
 * after a new object reuses the slot.
 */
#include "platform/core/Object.h"

#include <vector>

#include "platform/content/TypeInfo.h"
#include "platform/core/Error.h"
#include "platform/core/PerRun.h"

namespace {

// The table outlives runs, so that a handle from an earlier run stays none.
struct HandleTable {
    std::vector<Detail::HandleSlot> slots{1};
    std::vector<uint32_t> free;
};

HandleTable& Table() {
    static auto* table = new HandleTable();
    return *table;
}

constinit Detail::HandleSlot noneSlot;
PerRun<int> lastInstanceId;

}  // namespace

// Until the first object exists, an empty `Ref` reads this lone slot.
constinit Detail::HandleSlot* Detail::handleSlots = &noneSlot;

void Detail::FollowedNone(const std::type_info& type) {
    throw Error("a reference to {} is missing or destroyed", FullTypeName(type));
}

Object::Object() : instanceId(++*lastInstanceId) {
    HandleTable& table = Table();
    if (table.free.empty()) {
        slot = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing the vector may move the slots, so the pointer that handles read through is set
        // again.
        Detail::handleSlots = table.slots.data();
    } else {
        slot = table.free.back();
        table.free.pop_back();
    }
    table.slots[slot].object = this;
    generation = table.slots[slot].generation;
}

void Object::Release() {
    HandleTable& table = Table();
    table.slots[slot] = {nullptr, generation + 1};
    table.free.push_back(std::exchange(slot, 0));
    // A pinned object stays allocated here, and the last `Unpin` deletes it.
    if (pins == 0) delete this;
}

void Object::Unpin() {
    if (--pins == 0 && IsDestroyed()) delete this;
}
