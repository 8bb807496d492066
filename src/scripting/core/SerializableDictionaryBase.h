/*
 * Adds dictionary-style access to an ordered map and decides how it is stored. The `Coding`
 * specialisation at the end picks the layout by form: content goes through the plain map coding,
 * while a record is split into `keys` and `values`, where position ties each key to its value.
 */
#pragma once

#include "platform/content/Coding.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// A dictionary that content writes as a map, and a stored record as two parallel arrays, `keys` and
/// `values`.
template <class K, class V>
class SerializableDictionaryBase : public OrderedMap<K, V> {
public:
    static constexpr bool IsReadOnly = false;

    int Count() const { return static_cast<int>(this->size()); }
    bool ContainsKey(const K& key) const { return this->Find(key) != nullptr; }
    void Clear() { this->clear(); }

    /// Raises an error if the key is taken.
    void Add(K key, V value) {
        if (!this->TryAdd(std::move(key), std::move(value)))
            throw Error("the dictionary already has that key");
    }

    // Returns a copy, so assigning to the result leaves the entry as it was.
    std::optional<V> TryGetValue(const K& key) const {
        const V* found = this->Find(key);
        return found ? std::optional(*found) : std::nullopt;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }
};

}  // namespace Tessarin::Core

template <class K, class V>
struct Coding<Tessarin::SerializableDictionaryBase<K, V>> : Coding<OrderedMap<K, V>> {
    using Plain = Coding<OrderedMap<K, V>>;

    static void Read(OrderedMap<K, V>& dictionary, const Node& node, Reader& reader) {
        if (reader.form == Form::Content) return Plain::Read(dictionary, node, reader);
        if (!node.IsMap()) node.FailExpecting("keys and values");
        // If either array is absent, the dictionary keeps what it held, as clearing comes later.
        if (!node.Find("keys") || !node.Find("values")) return;
        const auto keys = reader.Read<std::vector<K>>(*node.Find("keys"));
        auto values = reader.Read<std::vector<V>>(*node.Find("values"));
        // Evens out the lengths: three keys with two values give the third key a default value,
        // and surplus values are dropped.
        values.resize(keys.size());
        dictionary.clear();
        // A repeated key keeps its last value.
        for (size_t i = 0; i < keys.size(); ++i) dictionary[keys[i]] = values[i];
    }

    static Node Write(const Tessarin::SerializableDictionaryBase<K, V>& dictionary, Form form) {
        // An empty dictionary is written plainly in both forms, without the two arrays.
        if (form == Form::Content || dictionary.empty()) return Plain::Write(dictionary, form);
        return Node::Map()
            .Add("keys", Coding<std::vector<K>>::Write(dictionary.Keys(), form))
            .Add("values", Coding<std::vector<V>>::Write(dictionary.Values(), form));
    }
};
