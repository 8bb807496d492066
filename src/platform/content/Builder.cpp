/*
 * Turns one expanded content file into objects, components and assets in two passes. `MakeScene`
 * or `MakeAsset` creates what the file lists, registers ids and queues each component or asset
 * with the node of its fields. `Finish` must follow: it reads those fields in the order queued, so
 * a field may name something written further down. Things written inside a field are filled on the
 * spot. `WhenLoaded` runs last, once all fields are read.
 */
#include "platform/content/Builder.h"

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Lifecycle.h"

namespace {

using Family = TypeInfo::Family;

/// Whether it has the shape `TypeName: fields`.
bool NamesType(const Node& node) {
    if (node.keys.size() != 1) return false;
    const std::string& key = node.keys[0];
    // An upper-case key counts even when no such type exists, so a misspelt type reaches `Require`
    // instead of being taken for a field.
    return std::isupper(static_cast<unsigned char>(key[0])) || Application::Types().Find(key);
}

/// The type and the fields of `TypeName: fields`, or of a bare `TypeName`.
std::pair<const TypeInfo&, const Node&> SplitTyped(const Node& node) {
    // Static because the pair holds references: a bare name's fields must still exist when
    // `Finish` reads them.
    static const Node noFields;
    if (node.IsScalar()) return {Application::Types().Require(node), noFields};
    if (!NamesType(node)) node.FailExpecting("TypeName: {fields}");
    return {Application::Types().Require(node.InPlace(node.keys[0])), node.items[0]};
}

}  // namespace

// The file's root stays at the front of `expanded`. Templates are added behind it, and a deque
// does not move its elements then, so pointers to nodes remain valid.
Builder::Builder(const Node& file, std::vector<Ref<Object>>& made) : Reader(Form::Content), made(made) {
    expanded.push_back(expander.ExpandFile(file));
}

Ref<Scene> Builder::MakeBlueprint(std::string name) {
    const Ref<Scene> blueprint = &Lifecycle::MakeScene(std::move(name), true);
    made.emplace_back(blueprint);
    return blueprint;
}

Ref<Scene> Builder::MakeScene(std::string name) {
    const Node& file = expanded.front();
    file.ExpectKeys("a scene", {"objects"});
    const Ref<Scene> blueprint = MakeBlueprint(std::move(name));
    for (const Node& node : file.Require("objects").AsList()) MakeObject(node, nullptr, blueprint);
    return blueprint;
}

Ref<Object> Builder::MakeAsset() {
    const Node& file = expanded.front();
    if (file.Find("value")) return {};
    if (const Node* root = file.Find("object")) {
        file.ExpectKeys("a template", {"object"});
        return &MakeObject(*root, nullptr, MakeBlueprint(""));
    }
    const auto [type, fields] = SplitTyped(file);
    if (type.family != Family::Asset) file.Fail("{} is not a data asset", type.name);
    return toFill.emplace_back(Entry{Make(type, fields, nullptr), &fields}).object;
}

// A root object comes with a scene and no parent, a child with a parent and no scene.
SceneObject& Builder::MakeObject(const Node& node, Ref<SceneObject> parent, Ref<Scene> scene) {
    SceneObject& object = Lifecycle::MakeObject(parent, scene);
    Apply(node, object);
    return object;
}

// A template is applied first and the node's own keys after it, so they win: if the template is
// named "Crate" and the node "Box", the object ends up as "Box". Children and components add to
// the template's. A template that uses another one recurses here.
void Builder::Apply(const Node& node, SceneObject& object) {
    node.ExpectKeys("an object", {"name", "id", "active", "position", "rotation", "scale", "tag", "layer",
                                  "rect", "components", "children", "template", "with"});
    if (const Node* path = node.Find("template")) {
        const Node& file = expanded.emplace_back(expander.ExpandUse(*path, node.Find("with")));
        if (!file.Find("object")) path->Fail("\"{}\" is not a template", path->text);
        Apply(*file.Find("object"), object);
    } else if (const Node* with = node.Find("with")) {
        with->Fail("\"with\" needs a template");
    }
    for (size_t i = 0; i < node.keys.size(); ++i) {
        if (!node.items[i].IsNull()) ApplyKey(node.keys[i], node.items[i], object);
    }
}

void Builder::ApplyKey(const std::string& key, const Node& value, SceneObject& object) {
    if (key == "name") object.name = value.AsText();
    if (key == "tag") object.tag = value.AsText();
    if (key == "id") Name(value, &object);
    if (key == "active") object.SetActive(value.AsBool());
    if (key == "position") object.SetLocalPosition(Read<Vec3>(value));
    if (key == "rotation") object.SetLocalRotation(Read<Quat>(value));
    // One number scales all three axes: 2 becomes (2, 2, 2).
    if (key == "scale") object.SetLocalScale(value.IsScalar() ? Vec3(Read<float>(value)) : Read<Vec3>(value));
    if (key == "layer") object.layer = static_cast<int>(Read<Layer>(value));
    if (key == "rect") {
        const TypeInfo& type = Application::Types().Require(value.InPlace("RectTransform"));
        // A rect that the template made is reused. Its entry was queued earlier, so these fields
        // are read after the template's.
        const Ref<Object> inherited = object.Get(type);
        toFill.push_back({inherited ? inherited : Make(type, value, &object), &value});
    }
    if (key == "children") {
        for (const Node& child : value.AsList()) MakeObject(child, &object, nullptr);
    }
    if (key == "components") {
        const size_t first = toFill.size();
        for (const Node& component : value.AsList()) {
            const auto [type, fields] = SplitTyped(component);
            if (type.family != Family::Component) component.Fail("{} is not a component", type.name);
            toFill.push_back({Make(type, component.IsScalar() ? component : fields, &object), &fields});
        }
        // A second loop, so that components written inside fields are added after all those
        // listed.
        for (size_t i = first; i < toFill.size(); ++i) MakeNamedInlines(*toFill[i].fields, object);
    }
}

// Goes down through every nested node, so an id is known however deep its component is written.
// The map is keyed by the node's address, so `ReadInPlace` must meet the very same node, not a
// copy.
void Builder::MakeNamedInlines(const Node& node, SceneObject& object) {
    for (const Node& item : node.items) {
        const TypeInfo* type = NamesType(item) ? Application::Types().Find(item.keys[0]) : nullptr;
        if (type && type->family == Family::Component && item.items[0].Find("id")) {
            namedInlines[&item] = Make(*type, item.items[0], &object);
        }
        MakeNamedInlines(item, object);
    }
}

Ref<Object> Builder::Make(const TypeInfo& type, const Node& fields, Ref<SceneObject> object) {
    if (type.IsAbstract()) fields.Fail("{} is abstract: name one of its kinds", type.name);
    if (type.family == Family::Asset) return made.emplace_back(DataAsset::Make(type));
    if (type.family != Family::Component) fields.Fail("{} cannot be written in place here", type.name);
    if (!object) {
        // In a data asset, a component is a template of its own.
        object = &Lifecycle::MakeObject(nullptr, MakeBlueprint(""));
        object->name = type.name;
    }
    const Ref<Component> component = &Lifecycle::MakeComponent(*object, type);
    // Registered at creation, before `Finish` reads the fields, which lets components refer to
    // each other in either order.
    if (const Node* id = fields.Find("id")) Name(*id, component);
    return component;
}

// Reading the fields can lead back here through `ReadInPlace`, so `owner` is put back afterwards.
// An entry joins `filled` only after its fields are read, so what is written inside it comes
// earlier there and gets its `WhenLoaded` first.
void Builder::Fill(const Entry& entry) {
    const auto component = entry.object.As<Component>();
    const Ref<SceneObject> outer = std::exchange(owner, component ? component->Owner() : nullptr);
    entry.object->GetType().Read(dynamic_cast<void*>(entry.object.Get()), *entry.fields, *this);
    owner = outer;
    // A short form may have made up the node, which is gone by the end of the file.
    filled.push_back({entry.object, &expanded.emplace_back(entry.fields->InPlace(""))});
}

void Builder::Finish() {
    for (const Entry& entry : toFill) Fill(entry);
    for (const auto& [object, fields] : filled) {
        try {
            object->WhenLoaded();
        } catch (const ContentError&) {
            // Passed on unchanged. Other errors are raised again with the type's name at the
            // fields' node, or at the file's root where that node has no file, as with a bare type
            // name.
            throw;
        } catch (const Error& error) {
            (fields->file ? *fields : expanded.front()).Fail("{}: {}", object->GetType().name, error.what());
        }
    }
}

// An id is unique within its scope only, so two scopes may both have a "door".
void Builder::Name(const Node& id, Ref<Object> object) {
    if (id.IsNull()) return;
    if (!ids.emplace(std::pair(id.scope, id.AsText()), object).second)
        id.Fail("the id \"{}\" is taken", id.text);
}

Ref<Object> Builder::Resolve(const Node& reference, std::string_view path) {
    const size_t slash = path.find('/');
    // In "$door/Hinge" the slash is at 5, so the id is the 4 characters from 1, "door", and
    // "Hinge" is looked up below it. Without a slash the count is huge and `substr` stops at the
    // end.
    const std::string id(path.substr(1, slash - 1));
    Ref<Object> found;
    std::vector<std::string_view> known;
    // Goes from the reference's own scope outwards, and the nearest match wins. An empty text
    // sorts first, so `lower_bound` lands on the scope's first id.
    for (int scope = reference.scope; scope >= 0 && !found; scope = expander.Enclosing(scope)) {
        for (auto entry = ids.lower_bound({scope, ""}); entry != ids.end() && entry->first.first == scope;
             ++entry) {
            known.push_back(entry->first.second);
            if (entry->first.second == id) found = entry->second;
        }
    }
    if (!found) reference.Fail("there is no id \"{}\"{}", id, Suggestion(id, known));
    if (slash == std::string_view::npos) return found;

    const auto component = found.As<Component>();
    // Ids are given to objects and components only, so one of the two casts holds.
    const Ref<SceneObject> top = component ? component->Owner() : found.As<SceneObject>();
    const Ref<SceneObject> below = top->Find(path.substr(slash + 1));
    if (!below) reference.Fail("{} has nothing at \"{}\"", top->Path(), path.substr(slash + 1));
    return below;
}

Ref<Object> Builder::ReadReference(const Node& node, const RefKind& kind) {
    if (node.IsReference()) return Pick(Resolve(node, node.text), kind, node);
    // Markup, such as SVG, is never a path.
    if (node.IsScalar() && !node.text.starts_with('<')) {
        const TypeInfo* wanted = Application::Types().Find(*kind.type);
        const bool mayBeInPlace = Application::Types().Find(node.text) || (wanted && wanted->shortForm);
        const bool isPath = node.text.empty() || node.text.find('/') != std::string::npos;
        // A slash or an empty text means a path: "ui/Panel" goes to the base class, while a bare
        // "Light" is made in place if such a type is registered.
        if (isPath || !mayBeInPlace) return Reader::ReadReference(node, kind);
    }
    return ReadInPlace(node, kind);
}

Ref<Object> Builder::ReadInPlace(const Node& node, const RefKind& kind) {
    Entry entry{nullptr, &node};
    if (NamesType(node) || (node.IsScalar() && Application::Types().Find(node.text))) {
        const auto [type, fields] = SplitTyped(node);
        // A component with an id may have been made by `MakeNamedInlines`; making it again would
        // fail, as its id is taken.
        const auto early = namedInlines.find(&node);
        entry = {
            early == namedInlines.end() ? Make(type, node.IsScalar() ? node : fields, owner) : early->second,
            &fields};
        if (!kind.accepts(*entry.object))
            node.Fail("expected {}, found {}", FullTypeName(*kind.type), type.name);
    } else if (const TypeInfo* wanted = Application::Types().Find(*kind.type)) {
        entry.object = Make(*wanted, node, owner);
    } else {
        node.FailExpecting("$id, a path or TypeName: {fields}");
    }
    // Filled at once, not queued: `Finish` is looping over `toFill` while fields are read, and
    // growing the vector would break that loop.
    Fill(entry);
    return entry.object;
}

std::vector<Ref<Object>> Builder::ReadChildren(const Node& node, const RefKind& kind) {
    if (!node.text.ends_with("/*")) node.FailExpecting("a list, or $id/* for an object's children");
    const auto parent =
        Pick(Resolve(node, node.text.substr(0, node.text.size() - 2)), RefKind::Of<SceneObject>(), node);
    std::vector<Ref<Object>> children;
    for (const Ref<SceneObject> child : parent.As<SceneObject>()->Children())
        children.push_back(Pick(child, kind, node));
    return children;
}
