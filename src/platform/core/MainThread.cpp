#include "platform/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace MainThread {
namespace {

std::mutex lock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock held(lock);
    return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> step) {
    const std::scoped_lock held(lock);
    posted.push_back(std::move(step));
}

void RunPosted() {
    for (const auto& step : TakePosted()) Guarded(nullptr, step);
}

void DropPosted() {
    TakePosted();
}

}  // namespace MainThread
