#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Utils::ArrayExtensions {

/// Counts through the indices of an array of any rank like an odometer, the first changing fastest.
class ArrayTraverse {
public:
    /// One length for each dimension.
    explicit ArrayTraverse(const std::vector<int>& lengths) : Position(lengths.size()), maxLengths(lengths) {
        for (int& length : maxLengths) --length;
    }

    /// False at the last element.
    bool Step() {
        for (size_t i = 0; i < Position.size(); ++i) {
            if (Position[i] >= maxLengths[i]) continue;
            ++Position[i];
            std::fill_n(Position.begin(), i, 0);
            return true;
        }
        return false;
    }

    std::vector<int> Position;

private:
    std::vector<int> maxLengths;
};

/// Calls `action(array, indices)` for each element of a built-in array of any rank.
template <class Array, class Action>
    requires std::is_array_v<Array>
void ForEach(Array& array, Action action) {
    ArrayTraverse walker([]<size_t... I>(std::index_sequence<I...>) {
        return std::vector<int>{static_cast<int>(std::extent_v<Array, I>)...};
    }(std::make_index_sequence<std::rank_v<Array>>()));
    do {
        action(array, std::as_const(walker.Position));
    } while (walker.Step());
}

template <class T>
std::vector<T> AddToArray(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
}

template <class Sequence, class T>
std::vector<T> AddItem(const Sequence& sequence, T item) {
    return AddToArray(std::vector<T>(std::begin(sequence), std::end(sequence)), std::move(item));
}

}  // namespace Utils::ArrayExtensions
