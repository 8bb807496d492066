/*
 * Builds, evaluates, reads and writes curves made of keys. The constructor sorts the keys and
 * derives a slope for each inner one; CloseLoop adjusts keys and slopes so that the curve can
 * repeat. Evaluate relies on that order and prefers stepped, then eased, then smooth, the one form
 * that uses the slopes.
 */
#include "platform/tween/Curve.h"

namespace {

/// The slope at a key between two stretches. It is flat at a peak, and never steep enough to overshoot.
float SlopeBetween(float before, float after) {
    // The harmonic mean, which leans to the flatter side: 1 and 3 give 1.5. Opposite signs or a
    // zero give 0, which also avoids dividing by a zero sum.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope;
    for (int i = 0; i < 4; ++i) slope[i] = SlopeBetween(before[i], after[i]);
    return slope;
}

template <class Key>
auto Rise(const Key& from, const Key& to) {
    // Two keys at the same time count as flat, which avoids a division by zero.
    return (to.value - from.value) * (to.time > from.time ? 1 / (to.time - from.time) : 0.0f);
}

bool IsListOfKeys(const Node& node) {
    // [1, 2] is one value, while [[1, 2]] is a list with one key. An empty list is a curve with no
    // keys.
    return node.IsList() && (node.items.empty() || node.items[0].IsList());
}

}  // namespace

template <class T>
Keyframes<T>::Keyframes(std::vector<Key> unsorted, std::optional<Ease> ease)
    : ease(ease), keys(std::move(unsorted)) {
    // Stable, so keys that share a time keep their given order, and from that time on the last of
    // them counts.
    std::ranges::stable_sort(keys, {}, &Key::time);
    FindSlopes();
}

template <class T>
void Keyframes<T>::FindSlopes() {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(Rise(keys[i - 1], keys[i]), Rise(keys[i], keys[i + 1]));
    }
}

template <class T>
void Keyframes<T>::CloseLoop(float period) {
    if (keys.size() < 2) return;
    const Key first = keys.front();
    const Key last = keys.back();
    // With keys at 0.2 and 0.8 and a period of 1, the first value is repeated at 1.2 and, below,
    // the last one at -0.2, so the keys span all of 0 to 1.
    if (last.time < first.time + period) {
        keys.push_back({first.time + period, first.value});
        FindSlopes();
    }
    // The first and last keys meet where the curve repeats, so both take one slope, drawn from the
    // stretch that ends the period and the one that begins it.
    const T seam = SlopeBetween(Rise(keys[keys.size() - 2], keys.back()), Rise(keys[0], keys[1]));
    keys.front().slope = keys.back().slope = seam;
    if (first.time > 0 && last.time < first.time + period) {
        keys.insert(keys.begin(), {last.time - period, last.value, keys[keys.size() - 2].slope});
    }
}

template <class T>
T Keyframes<T>::Evaluate(float time) const {
    if (keys.empty()) return T{};
    // Written as a negation so that a NaN time also ends here. Past this line a key at or before
    // `time` exists, which next[-1] needs.
    if (!(time >= keys.front().time)) return keys.front().value;
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    if (stepped) return from.value;
    // Above zero, since `next` lies after `time` and `from` does not.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (ease) return LerpUnclamped(from.value, next->value, Eased(*ease, t));
    // A cubic Hermite curve. The second term adds the slopes and vanishes at both keys; with flat
    // slopes, a quarter of the way from 0 to 1 gives 0.15625.
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

template <class T>
Keyframes<T> Keyframes<T>::Read(const Node& node, const std::function<T(const Node&)>& readValue) {
    if (!node.IsMap() && !IsListOfKeys(node)) return Constant(readValue(node));

    std::vector<Key> keys;
    const auto add = [&](const Node& time, const Node& value) {
        keys.push_back({static_cast<float>(time.AsNumber()), readValue(value)});
    };
    if (const Node* list = node.IsList() ? &node : node.Find("keys")) {
        for (const Node& pair : list->AsList()) {
            if (pair.AsList().size() != 2) pair.FailExpecting("[time, value]");
            add(pair.items[0], pair.items[1]);
        }
    }
    // The other entries of a map are keys too, with the entry's name as the time.
    for (size_t i = 0; i < node.keys.size(); ++i) {
        if (node.keys[i] != "ease" && node.keys[i] != "keys")
            add(node.items[i].InPlace(node.keys[i]), node.items[i]);
    }

    Keyframes curve(std::move(keys));
    if (const Node* ease = node.Find("ease"); ease && !ease->IsNull()) {
        // `Step` is not a member of Ease, so it has to be caught before the text is read as one.
        curve.stepped = ease->AsText() == "Step";
        if (!curve.stepped) curve.ease = Reader(Form::Content).Read<Ease>(*ease);
    }
    return curve;
}

// The member templates are defined in this file, so a further value type needs its own line here.
template class Keyframes<float>;
template class Keyframes<Vec4>;

void Coding<Curve>::Read(Curve& curve, const Node& node, Reader& reader) {
    curve = Curve::Read(node, [&](const Node& value) { return reader.Read<float>(value); });
}

Node Coding<Curve>::Write(const Curve& curve, Form) {
    Node keys = Node::List();
    for (const Curve::Key& key : curve.Keys()) {
        keys.items.push_back(Node::List({Node::Number(key.time), Node::Number(key.value)}));
    }
    Node node = Node::Map();
    node.Add("keys", std::move(keys));
    if (curve.stepped || curve.ease)
        node.Add("ease", Node::Text(curve.stepped ? "Step" : EnumName(*curve.ease)));
    return node;
}
