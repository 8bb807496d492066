/*
 * Gives a component an id that can serve as a storage key. A loaded scene component without one
 * derives it from its place in the hierarchy, and a component whose id is still empty in
 * `WhenCreated` gets a new identifier. Neither step replaces an id that is already set.
 */
#include "scripting/saves/GlobalID.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"

namespace Tessarin::Core {

namespace {

/// Nothing for the first of its kind among `all`, then "#2", "#3" and so on.
template <class T, class IsAlike>
std::string Ordinal(const std::vector<Ref<T>>& all, const T& one, IsAlike isAlike) {
    const auto earlier = std::count_if(all.begin(), std::find(all.begin(), all.end(), &one), isAlike);
    return earlier == 0 ? "" : fmt::format("#{}", earlier + 1);
}

// Climbs to the root by recursion. In a scene "Town", the child "Lid" of the second root named
// "Crate" gives "Town/Crate#2/Lid", so renaming an object or reordering namesakes changes the ids
// derived from it.
std::string PlaceOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    const auto& siblings = parent ? parent->Children() : object.GetScene()->Roots();
    return fmt::format(
        "{}/{}{}", parent ? PlaceOf(*parent) : object.GetScene()->Name(), object.name,
        Ordinal(siblings, object, [&](Ref<SceneObject> other) { return other->name == object.name; }));
}

}  // namespace

void GlobalID::Describe(Type<GlobalID>& type) {
    type.Field("gid", &GlobalID::gid);
}

void GlobalID::WhenLoaded() {
    if (!gid.empty() || Owner()->GetScene()->Name().empty()) return;
    const auto isAlike = [&](Ref<Component> other) { return &other->GetType() == &GetType(); };
    gid = fmt::format("{}:{}{}", PlaceOf(*Owner()), GetType().name,
                      Ordinal<Component>(Owner()->Components(), *this, isAlike));
}

void GlobalID::WhenCopied(const Object& source) {
    // A copy that kept the id of its source would share its save record too. A copy of a template
    // keeps whatever id the template has.
    if (!static_cast<const Component&>(source).Owner()->IsTemplate()) gid.clear();
}

void GlobalID::WhenCreated() {
    if (gid.empty()) gid = NewIdentifier(true);
}

void UniqueInstanceID::Describe(Type<UniqueInstanceID>& type) {
    type.Field("value", &UniqueInstanceID::value);
}

}  // namespace Tessarin::Core
