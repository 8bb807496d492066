#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

/// A mistake in content or in a stored record. Its text begins with the file and line, if there is one.
class ContentError : public Error {
public:
    using Error::Error;
};

/// The parsed form of both content and stored records: nothing, a scalar, a list or a map.
struct Node {
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    static Node Text(std::string text) { return {Kind::Scalar, true, std::move(text)}; }
    /// A number or a truth value, as it is to be written.
    static Node Plain(std::string text) { return {Kind::Scalar, false, std::move(text)}; }
    static Node Number(float number);
    static Node Number(double number);
    static Node List(std::vector<Node> items = {}) { return {Kind::List, false, "", std::move(items)}; }
    static Node Map() { return {Kind::Map}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    /// Written as `$id`.
    bool IsReference() const { return IsScalar() && text.starts_with('$'); }

    /// The last value under that key, or null.
    const Node* Find(std::string_view key) const;
    Node& Add(std::string key, Node value);
    /// A scalar that stands where this node does.
    Node InPlace(std::string scalar) const;

    // Each of these raises a `ContentError` if the node is something else.
    const std::string& AsText() const;
    bool AsBool() const;
    double AsNumber() const;
    int64_t AsInteger(int64_t low, int64_t high) const;
    const std::vector<Node>& AsList() const;
    const Node& Require(std::string_view key) const;
    /// It must be a map with no keys but these. `what` names it in the error.
    void ExpectKeys(std::string_view what, const std::vector<std::string_view>& allowed) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        FailWith(fmt::format(format, std::forward<Args>(args)...));
    }
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    Kind kind = Kind::Null;
    bool quoted = false;
    std::string text;
    /// A list's entries, or a map's values.
    std::vector<Node> items;
    std::vector<std::string> keys;

    std::shared_ptr<const std::string> file;
    int line = 0;
    /// The line of its key, for the value of a map.
    int keyLine = 0;
    /// Which use of its file it belongs to, and so what its ids mean. See `Expander`.
    int scope = 0;

private:
    [[noreturn]] void FailWith(const std::string& message) const;
};

/// ` (did you mean "…"?)` with the nearest of `known`, or nothing if none is near.
std::string Suggestion(std::string_view word, const std::vector<std::string_view>& known);

/// `file` only names the text in errors.
Node ParseYaml(const std::string& text, std::string file);
Node ParseJson(std::string_view text);
/// On one line.
std::string WriteJson(const Node& node);
