/*
 * Gives nodes their typed reading and their errors. The `As` methods, `Require` and `ExpectKeys`
 * check a node when asked and, if it does not fit, end in `FailWith`, which puts the file and line
 * in front where the node has a file. Numbers and truth values are held as text and parsed at each
 * call. `keys` and `items` run in parallel, and `Add` keeps them in step.
 */
#include "platform/content/Node.h"

#include <cmath>
#include <numeric>

#include "platform/text/Strings.h"

namespace {

// One row of the table is enough: after each letter of `from`, `row[i]` is the cost of turning the
// letters read so far into the first `i` letters of `to`. Case is ignored, so "Colr" is 1 away
// from "color".
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : from) {
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const size_t replaced =
                diagonal +
                (std::tolower(letter) == std::tolower(static_cast<unsigned char>(to[i - 1])) ? 0 : 1);
            // The next column needs the old `row[i]` as its diagonal, so it is taken out as it is
            // overwritten.
            diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

/// JSON has no word for an infinity, so that goes in quotes.
template <class T>
Node NumberNode(T number) {
    return {Node::Kind::Scalar, !std::isfinite(number), fmt::format("{}", number)};
}

}  // namespace

// Not widened to a double first, which would turn 0.1f into 0.10000000149011612 instead of 0.1.
Node Node::Number(float number) {
    return NumberNode(number);
}

Node Node::Number(double number) {
    return NumberNode(number);
}

const Node* Node::Find(std::string_view key) const {
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) return &items[i];
    }
    return nullptr;
}

Node& Node::Add(std::string key, Node value) {
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
    return *this;
}

Node Node::InPlace(std::string scalar) const {
    return {Kind::Scalar, false, std::move(scalar), {}, {}, file, line, keyLine, scope};
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpecting("a text");
    return text;
}

bool Node::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false")) FailExpecting("true or false");
    return text == "true";
}

double Node::AsNumber() const {
    const auto number = IsScalar() ? ParseNumber(text) : std::nullopt;
    // A stored record gives back whatever it was given, but in a file a not-a-number is always a mistake.
    if (!number || (file && std::isnan(*number))) FailExpecting("a number");
    return *number;
}

int64_t Node::AsInteger(int64_t low, int64_t high) const {
    const auto number = IsScalar() ? ParseInteger(text) : std::nullopt;
    if (!number) FailExpecting("a whole number");
    if (*number < low || *number > high) FailExpecting(fmt::format("a number from {} to {}", low, high));
    return *number;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList()) FailExpecting("a list");
    return items;
}

const Node& Node::Require(std::string_view key) const {
    const Node* found = Find(key);
    if (!found) FailExpecting(fmt::format("a map with \"{}\"", key));
    return *found;
}

void Node::ExpectKeys(std::string_view what, const std::vector<std::string_view>& allowed) const {
    if (!IsMap()) FailExpecting(fmt::format("{} as a map", what));
    for (size_t i = 0; i < keys.size(); ++i) {
        if (std::ranges::find(allowed, keys[i]) != allowed.end()) continue;
        // A value may begin below its key, so the error is raised from a node that carries the
        // key's line.
        Node key = items[i].InPlace(keys[i]);
        key.line = key.keyLine;
        key.Fail("{} has no field \"{}\"{}", what, keys[i], Suggestion(keys[i], allowed));
    }
}

void Node::FailExpecting(std::string_view expected) const {
    // Indexed by `Kind`, so the order must match the enum. The empty entry is the scalar's, which
    // shows its text instead.
    constexpr const char* Kinds[] = {"nothing", "", "a list", "a map"};
    Fail("expected {}, found {}", expected, IsScalar() ? '"' + text + '"' : Kinds[static_cast<int>(kind)]);
}

void Node::FailWith(const std::string& message) const {
    throw file ? ContentError("{}:{}: {}", *file, line, message) : ContentError("{}", message);
}

std::string Suggestion(std::string_view word, const std::vector<std::string_view>& known) {
    const auto distance = [&](std::string_view other) { return EditDistance(word, other); };
    const auto nearest = std::ranges::min_element(known, {}, distance);
    // An empty `known` is ruled out before `nearest` is read. Words of up to 8 letters may be 2
    // edits off, longer ones a third of their length: 12 letters allow 4.
    if (nearest == known.end() || distance(*nearest) > std::max<size_t>(2, word.size() / 3)) return "";
    return fmt::format(" (did you mean \"{}\"?)", *nearest);
}
