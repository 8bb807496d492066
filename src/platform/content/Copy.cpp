/*
 * Copies object trees, single assets and whole scenes. Objects are made and paired with their
 * sources first; Fill then links the sources to their copies through twin, copies the fields and
 * unlinks them again. While the links stand, the Detail functions turn a reference to a source
 * into one to its copy and leave other references as they are. Scene objects go to
 * Lifecycle::Settle last; assets do not.
 */
#include "platform/content/Copy.h"

#include "platform/content/Type.h"
#include "platform/core/Nesting.h"
#include "platform/core/Scenes.h"

/// Makes one copy in two passes: first every object, then the fields, which may refer to any of them.
class Copier {
public:
    Copier() { pairs.reserve(64); }

    static Ref<Object> Counterpart(Ref<Object> object) {
        const Object* source = object.Get();
        return source && source->twin ? source->twin : object;
    }

    SceneObject& MakeTree(SceneObject& source, Ref<SceneObject> parent, Ref<Scene> scene) {
        // The copy may be joining these very children.
        const size_t childCount = source.children.size();
        SceneObject& copy = Lifecycle::MakeObject(parent, scene);
        Pair(source, copy);
        copy.activeSelf = source.activeSelf;
        copy.localPosition = source.localPosition;
        copy.localRotation = source.localRotation;
        copy.localScale = source.localScale;
        copy.components.reserve(source.components.size());
        copy.children.reserve(childCount);
        // Made in the source's order, because the component form of CopyOf finds the counterpart
        // by its index.
        for (const Ref<Component> component : source.components) {
            Pair(*component, Lifecycle::MakeComponent(copy, component->GetType()));
        }
        for (size_t i = 0; i < childCount; ++i) {
            // When the parent lies below the source, the new copy is already among that parent's
            // children by the time the walk gets there. The pairs start with the top copy, so this
            // comparison keeps the copy from being copied into itself.
            if (source.children[i] != pairs.front().second) MakeTree(*source.children[i], &copy, nullptr);
        }
        return copy;
    }

    void Pair(Object& source, Object& copy) { pairs.emplace_back(&source, &copy); }

    void Fill() {
        // All pairs are linked before any field is copied, since the first object may refer to the
        // last.
        for (const auto& [source, copy] : pairs) source->twin = copy;
        for (const auto& [source, copy] : pairs) {
            source->GetType().CopyFields(dynamic_cast<void*>(copy), dynamic_cast<void*>(source));
        }
        // Unlinked before the hooks run, so that a hook which copies one of these sources again
        // does not get its references mixed with this copy's.
        for (const auto& [source, copy] : pairs) source->twin = nullptr;
        for (const auto& [source, copy] : pairs) Guarded(copy, [&] { copy->WhenCopied(*source); });
    }

private:
    std::vector<std::pair<Object*, Object*>> pairs;
};

namespace {

SceneObject& CopyDormant(Ref<SceneObject> source, Ref<SceneObject> parent) {
    Copier copier;
    SceneObject& copy = copier.MakeTree(*source, parent, Scenes::Active());
    copier.Fill();
    return copy;
}

}  // namespace

Ref<Object> Detail::Counterpart(Ref<Object> object) {
    return Copier::Counterpart(object);
}

Value Detail::CopyValue(const Value& value) {
    if (const auto* object = std::get_if<Ref<Object>>(&value.Contents())) return Counterpart(*object);
    const auto* record = std::get_if<AnyRecord>(&value.Contents());
    if (!record || !record->GetType().described) return value;
    const TypeInfo& type = record->GetType();
    std::shared_ptr<void>* shared = SharedCopy(record->Data(), *type.id);
    if (shared && *shared) return AnyRecord(type, *shared);
    const AnyRecord copy = type.MakeRecord();
    // Stored before the fields are copied, so that a record which leads back to itself finds this
    // copy instead of recursing without end. The pointer shares ownership of the AnyRecord but
    // points at its data.
    if (shared) *shared = std::shared_ptr<void>(std::make_shared<AnyRecord>(copy), copy.Data());
    type.CopyFields(copy.Data(), record->Data());
    return copy;
}

BoundCalls Detail::CopyCalls(const BoundCalls& calls) {
    if (!calls) return nullptr;
    auto copies = std::make_shared<std::vector<BoundCall>>(*calls);
    for (BoundCall& call : *copies) {
        call.target = Counterpart(call.target);
        for (Value& argument : call.arguments) argument = CopyValue(argument);
    }
    return copies;
}

Ref<SceneObject> CopyOf(Ref<SceneObject> source, Ref<SceneObject> parent) {
    const Nesting level;
    SceneObject& copy = CopyDormant(source, parent);
    Lifecycle::Settle(copy);
    return &copy;
}

Ref<SceneObject> CopyOf(Ref<SceneObject> source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    const Nesting level;
    SceneObject& copy = CopyDormant(source, parent);
    // Placed before Settle, so that whatever runs there already sees the final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::Settle(copy);
    return &copy;
}

Ref<DataAsset> CopyAsset(Ref<DataAsset> source) {
    const Ref<DataAsset> copy = DataAsset::Make(source->GetType());
    Copier copier;
    copier.Pair(*source, *copy);
    copier.Fill();
    return copy;
}

void CopyScene(const Scene& blueprint, Ref<Scene> scene) {
    Copier copier;
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<SceneObject> root : blueprint.Roots())
        roots.emplace_back(&copier.MakeTree(*root, nullptr, scene));
    // One Copier and one Fill serve all roots, so that a reference from one root's tree into
    // another's also lands in the copy.
    copier.Fill();
    Lifecycle::Settle(roots);
}
