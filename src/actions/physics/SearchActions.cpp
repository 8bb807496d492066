/*
 * Finds objects by component, layer, tag or variable, in two ways. The types built on
 * IActionNearest hold no search of their own and only override one of its filter hooks. Those
 * built on GatherAction answer Wants for one object at a time, while GatherAction::Run queries a
 * sphere, filters, sorts by distance and refills a list variable. HasComponent serves one type of
 * each group, so a change to it affects both.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "platform/physics/Physics.h"
#include "platform/text/Strings.h"
#include "scripting/lists/IActionNearest.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Core {
namespace {

// An unknown type name gives false, not an error, so a misspelt name simply matches nothing. The
// name is looked up again for every candidate.
bool HasComponent(const SceneObject& object, std::string_view typeName) {
    const TypeInfo* type = Application::Types().Find(typeName);
    return type && object.Get(*type);
}

class ActionNearestComponent final : public IActionNearest {
public:
    std::string componentName = "Light";

    static void Describe(Type<ActionNearestComponent>& type) {
        type.Field("componentName", &ActionNearestComponent::componentName);
    }

    bool FilterCondition(Ref<SceneObject> item) override { return HasComponent(*item, componentName); }
};

class ActionNearestInLayer final : public IActionNearest {
public:
    LayerMask layerMask;

    static void Describe(Type<ActionNearestInLayer>& type) {
        type.Field("layerMask", &ActionNearestInLayer::layerMask);
    }

    // Narrows by mask and leaves FilterCondition as the base has it, unlike the other three.
    LayerMask FilterLayerMask() override { return layerMask; }
};

class ActionNearestTag final : public IActionNearest {
public:
    std::string tagName;

    static void Describe(Type<ActionNearestTag>& type) { type.Field("tagName", &ActionNearestTag::tagName); }

    // The comparison is exact, so upper and lower case must match.
    bool FilterCondition(Ref<SceneObject> item) override { return item->tag == tagName; }
};

class ActionNearestVariable final : public IActionNearest {
public:
    std::string variableName = "my-variable";

    static void Describe(Type<ActionNearestVariable>& type) {
        type.Field("variableName", &ActionNearestVariable::variableName);
    }

    bool FilterCondition(Ref<SceneObject> item) override {
        // Trims first, then turns inner spaces into hyphens: " my variable " becomes
        // "my-variable". The other way round, the outer spaces would turn into hyphens as well.
        // Only the variable's existence on the item counts, not its value.
        return VariablesManager::ExistsLocal(item, Replace(Trim(variableName), " ", "-"));
    }
};

}  // namespace
}  // namespace Tessarin::Core

namespace Tessarin::Variables {
namespace {

/// Fills a list with the objects around `origin` that it wants, nearest first, once for each collider.
class GatherAction : public InstantAction {
public:
    TargetSceneObject origin;
    NumberProperty radius;
    HelperListVariable listVariables;

    static void Describe(Type<GatherAction>& type) {
        using A = GatherAction;
        type.Base<IAction>().Field("origin", &A::origin).Field("radius", &A::radius);
        type.Field("listVariables", &A::listVariables);
    }

private:
    // Called once for each collider found, so an object with two colliders is asked about twice.
    // The invoker is passed along for properties that need it.
    virtual bool Wants(const SceneObject& object, Ref<SceneObject> invoker) const = 0;

    void Run(Ref<SceneObject> invoker) final {
        const Ref<ListVariables> list = listVariables.GetListVariables(invoker);
        const Ref<SceneObject> from = origin.GetSceneObject(invoker);
        // Returns before the list is cleared, so without an origin the list keeps what it held.
        if (!list || !from) return;
        const Vec3 center = from->Position();
        std::vector<Ref<SceneObject>> found;
        // The origin is not left out: if it has a collider and is wanted, it comes first, at
        // distance 0.
        for (const Ref<Collider> collider : Physics::OverlapSphere(center, radius.GetValue(invoker))) {
            if (Wants(*collider->Owner(), invoker)) found.push_back(collider->Owner());
        }
        // The query goes by collider but the order by object position. With a radius of 5, an
        // object 7 away can still be found through a wide collider, and it sorts after one at 4. A
        // stable sort keeps objects at equal distance in the order the query gave them.
        std::ranges::stable_sort(
            found, {}, [&](Ref<SceneObject> object) { return glm::distance(object->Position(), center); });
        // Replaces the earlier contents and does not add to them, so a search that finds nothing
        // leaves an empty list.
        VariablesManager::ListClear(list);
        for (const Ref<SceneObject> object : found) list->Push(object);
    }
};

class ActionGatherComponentsByDistance final : public GatherAction {
public:
    std::string component;

    static void Describe(Type<ActionGatherComponentsByDistance>& type) {
        type.Field("component", &ActionGatherComponentsByDistance::component);
    }

    bool Wants(const SceneObject& object, Ref<SceneObject>) const override {
        return HasComponent(object, component);
    }
};

class ActionGatherTagsByDistance final : public GatherAction {
public:
    StringProperty withTag;

    static void Describe(Type<ActionGatherTagsByDistance>& type) {
        type.Field("withTag", &ActionGatherTagsByDistance::withTag);
    }

    bool Wants(const SceneObject& object, Ref<SceneObject> invoker) const override {
        // The tag is read for the invoker at each call, so it may come from a variable and differ
        // between runs.
        return object.tag == withTag.GetValue(invoker);
    }
};

}  // namespace
}  // namespace Tessarin::Variables

void Tessarin::Core::RegisterSearchActions(TypeRegistry& types) {
    types.Add<ActionNearestComponent, IActionNearest>("ActionNearestComponent");
    types.Add<ActionNearestInLayer, IActionNearest>("ActionNearestInLayer");
    types.Add<ActionNearestTag, IActionNearest>("ActionNearestTag");
    types.Add<ActionNearestVariable, IActionNearest>("ActionNearestVariable");
    // Both gatherers name GatherAction as their base, since "origin", "radius" and "listVariables"
    // are described there.
    types.Add<ActionGatherComponentsByDistance, GatherAction>("ActionGatherComponentsByDistance");
    types.Add<ActionGatherTagsByDistance, GatherAction>("ActionGatherTagsByDistance");
}
