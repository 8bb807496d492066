#pragma once

#include <optional>
#include <vector>

#include "platform/content/Coding.h"
#include "platform/tween/Ease.h"

/// A value over time, through keys. It holds its first and last values beyond them, and is zero with no keys.
///
/// In content: a constant, `{0: 0, 0.5: 1, 1: 0}` or `[[0, 0], [0.5, 1], [1, 0]]`. It runs smoothly through
/// the keys and never overshoots one, unless the map has an `ease` for each stretch between two keys: an
/// `Ease`, or `Step`. The list may stand in such a map under `keys`.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        T slope{};
    };

    Keyframes() = default;
    /// The keys may come in any order. With no ease it is smooth.
    explicit Keyframes(std::vector<Key> keys, std::optional<Ease> ease = {});
    static Keyframes Constant(T value) { return Keyframes({Key{0, value}}); }
    /// A straight line over the times 0 to 1.
    static Keyframes Line(T from, T to) { return Keyframes({{0, from}, {1, to}}, Ease::Linear); }
    /// `readValue` reads one key's value.
    static Keyframes Read(const Node& node, const std::function<T(const Node&)>& readValue);

    T Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    /// The time of the last key.
    float Length() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

    /// Makes it repeat without a jolt: the last key leads on to the first one of the next period.
    void CloseLoop(float period);

    /// Between two keys; smooth if there is none.
    std::optional<Ease> ease;
    /// Each key's value holds until the next key.
    bool stepped = false;

private:
    void FindSlopes();

    std::vector<Key> keys;
};

extern template class Keyframes<float>;
extern template class Keyframes<Vec4>;

using Curve = Keyframes<float>;

template <>
struct Coding<Curve> : CopiedPlainly<Curve> {
    static void Read(Curve& curve, const Node& node, Reader& reader);
    static Node Write(const Curve& curve, Form form);
};
