/*
 * Wraps a dictionary in a type that can be a field, and hands its reading, writing and copying to
 * the `Coding` of the dictionary inside. The wrapper therefore adds no level of its own to the
 * stored form. In `LocalizationDictionary` the values are wrappers too.
 */
#pragma once

#include "scripting/core/SerializableDictionaryBase.h"

class SceneObject;

/// A dictionary as a field: a map in content, and parallel `keys` and `values` in a stored record.
template <class TKey, class TValue>
struct SerializableDictionary {
    using Dictionary = Tessarin::SerializableDictionaryBase<TKey, TValue>;

    // Independent of the key and value types. The braces value-initialise, so a number starts at 0
    // rather than indeterminate.
    template <class T>
    static T New() {
        return T{};
    }

    Dictionary dictionary;
};

using IntStringDictionary = SerializableDictionary<int, std::string>;
using LocalizationDictionary = SerializableDictionary<std::string, IntStringDictionary>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
using EntityFloatDictionary = SerializableDictionary<Ref<SceneObject>, float>;

template <class TKey, class TValue>
struct Coding<SerializableDictionary<TKey, TValue>> {
    using Field = SerializableDictionary<TKey, TValue>;
    using Inner = Coding<typename Field::Dictionary>;

    static void Read(Field& field, const Node& node, Reader& reader) {
        Inner::Read(field.dictionary, node, reader);
    }
    static Node Write(const Field& field, Form form) { return Inner::Write(field.dictionary, form); }
    static void Copy(Field& to, const Field& from) { Inner::Copy(to.dictionary, from.dictionary); }
};
