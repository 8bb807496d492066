/*
 * Resolves asset paths and bound calls. `ReadReference` finds the object that a path names and
 * lets the kind choose between it and its components. `ReadCalls` resolves each target the same
 * way and leaves the rest of the entry to `BoundCall::Bind`. Because `ReadReference` is virtual, a
 * derived reader that overrides it also changes how call targets are found.
 */
#include "platform/content/Reader.h"

#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"

Ref<Object> RefKind::Pick(Ref<Object> object) const {
    if (!object || accepts(*object)) return object;
    if (const auto sceneObject = object.As<SceneObject>()) {
        for (const Ref<Component> component : sceneObject->Components()) {
            if (accepts(*component)) return component;
        }
    }
    return {};
}

// `object` must not be null, since the error asks for its path.
Ref<Object> Reader::Pick(Ref<Object> object, const RefKind& kind, const Node& node) {
    const Ref<Object> picked = kind.Pick(object);
    if (!picked) node.Fail("expected {}, found {}", FullTypeName(*kind.type), object->Path());
    return picked;
}

Ref<Object> Reader::ReadReference(const Node& node, const RefKind& kind) {
    // An empty text is a reference to nothing, in content and records alike.
    if (node.AsText().empty()) return {};
    if (!ContentFiles::IsInside(node.text))
        node.Fail("the path \"{}\" leaves the content folders", node.text);
    const Ref<Object> found = Content::Find(node.text);
    // A record may well outlive the asset that it names.
    if (!found && form == Form::Record) return {};
    if (!found) node.Fail("there is no asset \"{}\"", node.text);
    return Pick(found, kind, node);
}

std::vector<Ref<Object>> Reader::ReadChildren(const Node& node, const RefKind&) {
    node.FailExpecting("a list");
}

BoundCalls Reader::ReadCalls(const Node& node, const std::optional<Value>& eventArgument) {
    auto calls = std::make_shared<std::vector<BoundCall>>();
    for (const Node& entry : node.AsList()) {
        entry.ExpectKeys("a bound call", {"target", "call", "with"});
        const Node* target = entry.Find("target");
        // A template's parameter that was given no target.
        if (target && target->IsNull()) continue;
        // A missing target differs from a null one: the entry is kept and bound with a null
        // object.
        const Ref<Object> object = target ? ReadReference(*target, RefKind::Of<Object>()) : nullptr;
        calls->push_back(
            BoundCall::Bind(object, entry.Require("call"), entry.Find("with"), eventArgument, *this));
    }
    return calls;
}
