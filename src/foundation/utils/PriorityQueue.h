#pragma once

#include <algorithm>
#include <list>

#include "platform/core/Error.h"

namespace Utils::Queue {

/// Gives the least item first, by `<`; items of equal priority keep their order of arrival.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(q.size()); }
    bool Contains(const T& item) const { return std::find(q.begin(), q.end(), item) != q.end(); }

    void Enqueue(T data) {
        const auto place = std::ranges::find_if(q, [&](const T& queued) { return data < queued; });
        q.insert(place, std::move(data));
    }

    T Dequeue() {
        if (q.empty()) throw Error("the queue is empty");
        T front = std::move(q.front());
        q.pop_front();
        return front;
    }

private:
    std::list<T> q;
};

}  // namespace Utils::Queue
