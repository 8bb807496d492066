#include "platform/core/Event.h"

#include <mutex>

namespace {

// Events may be made off the game's thread, with the services that hold them.
std::mutex lock;
AnyEvent* first = nullptr;

}  // namespace

AnyEvent::AnyEvent() {
    const std::scoped_lock held(lock);
    next = std::exchange(first, this);
    if (next) next->previous = this;
}

AnyEvent::AnyEvent(const AnyEvent&) : AnyEvent() {}

AnyEvent::~AnyEvent() {
    const std::scoped_lock held(lock);
    (previous ? previous->next : first) = next;
    if (next) next->previous = previous;
}

size_t AnyEvent::AllListeners() {
    const std::scoped_lock held(lock);
    size_t count = 0;
    for (const AnyEvent* event = first; event; event = event->next) count += event->CountListeners();
    return count;
}
