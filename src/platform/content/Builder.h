#pragma once

#include <deque>
#include <map>

#include "platform/content/Expander.h"
#include "platform/content/Reader.h"
#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"

/// Builds what one file describes: first every object, then, in `Finish`, their fields, which may refer to
/// any of them and to other files that refer back.
class Builder final : public Reader {
public:
    /// Adds every blueprint and asset that it makes to `made`, for the caller to destroy if loading fails.
    Builder(const Node& file, std::vector<Ref<Object>>& made);

    Ref<Scene> MakeScene(std::string name);
    /// A template's root object, or a data asset; none for a file that is only there to be included.
    Ref<Object> MakeAsset();
    void Finish();

    Ref<Object> ReadReference(const Node& node, const RefKind& kind) override;
    std::vector<Ref<Object>> ReadChildren(const Node& node, const RefKind& kind) override;

private:
    /// A component or asset, and the node that gives its fields.
    struct Entry {
        Ref<Object> object;
        const Node* fields;
    };

    Ref<Scene> MakeBlueprint(std::string name);
    SceneObject& MakeObject(const Node& node, Ref<SceneObject> parent, Ref<Scene> scene);
    void Apply(const Node& node, SceneObject& object);
    void ApplyKey(const std::string& key, const Node& value, SceneObject& object);
    void MakeNamedInlines(const Node& node, SceneObject& object);
    Ref<Object> Make(const TypeInfo& type, const Node& fields, Ref<SceneObject> object);
    void Fill(const Entry& entry);

    void Name(const Node& id, Ref<Object> object);
    Ref<Object> Resolve(const Node& reference, std::string_view path);
    Ref<Object> ReadInPlace(const Node& node, const RefKind& kind);

    Expander expander;
    /// Entries point into these.
    std::deque<Node> expanded;
    std::vector<Ref<Object>>& made;
    std::vector<Entry> toFill;
    std::vector<Entry> filled;
    std::map<std::pair<int, std::string>, Ref<Object>> ids;
    /// Components written in a field that have an id, made early so that the id is known.
    std::map<const Node*, Ref<Object>> namedInlines;
    /// The object whose component is being filled.
    Ref<SceneObject> owner;
};
