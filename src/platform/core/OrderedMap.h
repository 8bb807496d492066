/*
 * Keeps the pairs in one vector and searches it from the front with `==`, so keys need neither a
 * hash nor an ordering. Adding goes through `Find` first, which keeps each key single.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A small dictionary that keeps its entries in the order in which they came. Lookups are linear.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;

    // The key may be of another type that compares with `K`, which saves a conversion. The pointer
    // holds only until an entry is added or removed.
    template <class Key>
    V* Find(const Key& key) {
        for (auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Key>
    const V* Find(const Key& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    /// False, and nothing changes, if the key is taken.
    bool TryAdd(K key, V value) {
        if (Find(key)) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // A missing key is added at the end with an empty value, so even reading through this can grow
    // the map.
    V& operator[](const K& key) {
        V* found = Find(key);
        return found ? *found : entries.emplace_back(key, V()).second;
    }

    template <class Key>
    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const auto& entry) { return entry.first == key; }) > 0;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    // Entries can be changed through these, but a changed key must stay unique.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<K, V>> entries;
};
