#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

class SceneObject;

/// Owns a set of root objects. A blueprint is what a scene or template file is read into: its objects are
/// never active and no search finds them; they are there to be copied.
class Scene final : public Object {
public:
    /// Empty for a template's blueprint.
    const std::string& Name() const { return name; }
    bool IsBlueprint() const { return blueprint; }
    const std::vector<Ref<SceneObject>>& Roots() const { return roots; }
    std::string Path() const override { return name; }

private:
    friend class Lifecycle;
    friend class SceneObject;

    std::string name;
    bool blueprint = false;
    std::vector<Ref<SceneObject>> roots;
};
