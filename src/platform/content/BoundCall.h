#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Value.h"

class Reader;
struct MemberInfo;
struct Node;
struct OperationInfo;

/// A call that content names: an operation, or the setting of a member, on some target.
struct BoundCall {
    /// `call` is "Type.Name", or just the name for the target's own type. With no target, the call goes to
    /// the first active component of the type at the time. Raises a `ContentError` if nothing fits.
    static BoundCall Bind(Ref<Object> target, const Node& call, const Node* with,
                          const std::optional<Value>& eventArgument, Reader& reader);

    /// Does nothing once its target is destroyed.
    Value Run(const std::optional<Value>& eventArgument) const;

    Ref<Object> target;
    /// The type to search for, if the call has no target of its own.
    const TypeInfo* sought = nullptr;
    const TypeInfo* declaring = nullptr;
    /// One of these two is set.
    const OperationInfo* operation = nullptr;
    const MemberInfo* member = nullptr;
    std::vector<Value> arguments;
    bool passesEventArgument = false;
};

using BoundCalls = std::shared_ptr<const std::vector<BoundCall>>;

/// An error in one is logged, and the others still run.
void RunCalls(BoundCalls calls, const std::optional<Value>& eventArgument);
