#pragma once

#include "platform/content/Type.h"
#include "scripting/variables/VariableProperty.h"

/// The entries of one version of a catalogue or a store.
template <class T>
struct VersionedList {
    static void Describe(Type<VersionedList>& type) {
        type.Field("version", &VersionedList::version).Field("dataList", &VersionedList::dataList);
    }

    std::string version;
    std::vector<T> dataList;
};

/// The entries of the version that a variable names, or else of the first. A variable that holds nothing
/// names no version, not even an empty one.
template <class T>
std::vector<T>& ActiveVersion(std::vector<VersionedList<T>>& lists,
                              const Tessarin::VariableProperty& version) {
    if (lists.empty()) throw Error("there is no list of entries");
    const Value named = version.Get();
    const auto found = named.IsNone()
                           ? lists.end()
                           : std::ranges::find(lists, named.As<std::string>(), &VersionedList<T>::version);
    return (found == lists.end() ? lists.front() : *found).dataList;
}

/// How far the level counter has come from one unlock to the next.
struct UnlockProgress {
    /// Both are 1 where the two levels are the same.
    static UnlockProgress Between(int lastUnlockLevel, int nextUnlockLevel);

    /// One level ago, and now. Neither is clamped.
    float previous;
    float current;
};
