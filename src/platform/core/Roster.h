#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

/// The components that a system works on, in the order in which they joined. They join when enabled and
/// leave when disabled, which is safe even while the roster is being walked.
template <class T>
class Roster {
public:
    void Add(Ref<T> member) { members.push_back(member); }

    void Remove(Ref<T> member) {
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) *found = nullptr;
    }

    /// Those that join on the way are left for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walks == 0) std::erase_if(members, [](Ref<T> member) { return !member; });
        ++walks;
        const struct Leave {
            int& walks;
            ~Leave() { --walks; }
        } leave{walks};
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i].Get()) visit(*member);
        }
    }

private:
    std::vector<Ref<T>> members;
    int walks = 0;
};
