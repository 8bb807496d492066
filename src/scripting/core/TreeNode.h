/*
 * Builds trees in which ownership runs down through shared pointers and a raw pointer leads back
 * up. `AddChild` is the one place that links nodes, and it keeps both directions in step.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/OrderedMap.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// A node of a tree whose children are found by id. A parent owns its children.
template <class T>
class TreeNode {
public:
    using Shared = std::shared_ptr<TreeNode>;

    TreeNode(std::string id, T data) : id(std::move(id)), data(std::move(data)) {}
    TreeNode(const TreeNode&) = delete;
    ~TreeNode() {
        // A child may outlive this node if someone else shares it, and its `parent` would then
        // dangle.
        for (const auto& entry : children) entry.second->parent = nullptr;
    }

    const std::string& GetID() const { return id; }
    const T& GetData() const { return data; }
    void SetData(T value) { data = std::move(value); }

    bool HasChild(const std::string& childId) const { return children.Find(childId) != nullptr; }

    Shared GetChild(const std::string& childId) const {
        if (!HasChild(childId)) throw Error("\"{}\" has no child \"{}\"", id, childId);
        return *children.Find(childId);
    }

    /// Takes the node from its former parent.
    Shared AddChild(Shared node) {
        // Both checks come before any link changes, so an error leaves the tree as it was. Adding
        // a node again to its own parent passes.
        if (node->parent != this && HasChild(node->id))
            throw Error("\"{}\" already has a child \"{}\"", id, node->id);
        // The walk starts at this node, so a node is refused as its own child, and so is an
        // ancestor, which would close an ownership cycle.
        for (const TreeNode* above = this; above; above = above->parent) {
            if (above == node.get()) throw Error("\"{}\" cannot be put below itself", node->id);
        }
        // The former parent gives up its share here, but the `node` parameter still holds one, so
        // the node survives the move.
        if (node->parent) node->parent->children.Remove(node->id);
        node->parent = this;
        return children[node->id] = node;
    }

    auto begin() const { return children.begin(); }
    auto end() const { return children.end(); }

    /// A line for each node, indented by its depth.
    std::string ToString(size_t depth = 0) const {
        std::string text = std::string(depth, ' ') + id + '\n';
        for (const auto& entry : children) text += entry.second->ToString(depth + 1);
        return text;
    }

private:
    std::string id;
    T data;
    TreeNode* parent = nullptr;
    OrderedMap<std::string, Shared> children;
};

}  // namespace Tessarin::Core
