#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/Node.h"

/// Works out a file's parameters, arithmetic, includes, repeats and conditions, leaving plain nodes.
///
/// Each use of a file, and each copy that a repeat makes, is a scope. A node keeps the scope in which it was
/// written even when it is passed to another file, so that its ids keep their meaning.
class Expander {
public:
    /// The whole file, with its parameters at their defaults.
    Node ExpandFile(const Node& file);
    /// The file that `path` names, with the values of `with`, which is already expanded.
    Node ExpandUse(const Node& path, const Node* with);

    /// The scope whose ids are also visible in `scope`, or -1.
    int Enclosing(int scope) const { return scopes[scope].enclosing; }

private:
    struct Scope {
        const std::string* file = nullptr;
        /// The scope that used the file or holds the repeat.
        int user = -1;
        int enclosing = -1;
        std::map<std::string, Node, std::less<>> values;
    };

    int Open(Scope scope);
    Node ExpandBody(const Node& file, int user, const Node* with);
    Node Expand(const Node& node, int scope);
    Node ExpandScalar(const Node& node, int scope);
    Node ExpandMap(const Node& node, int scope, bool isListEntry);
    void AppendEntry(const Node& entry, int scope, std::vector<Node>& list);
    void AppendRepeated(const Node& entry, const Node& repeat, int scope, std::vector<Node>& list);
    bool IsWanted(const Node& entry, int scope);

    const Node* Lookup(std::string_view name, int scope) const;
    Node Evaluate(std::string_view expression, const Node& place, int scope) const;
    void Count(const Node& node);

    std::vector<Scope> scopes;
    size_t nodeCount = 0;
};
