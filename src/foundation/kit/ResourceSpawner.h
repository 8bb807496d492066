#pragma once

#include "platform/content/Content.h"
#include "platform/content/Copy.h"

namespace Wendrel {

/// Makes a copy of a template from the resources at the root of the scene, when asked to.
class ResourceSpawner final : public Component {
public:
    bool preloadTemplate = false;
    std::string templatePath;

    static void Describe(Type<ResourceSpawner>& type) {
        using R = ResourceSpawner;
        type.Field("preloadTemplate", &R::preloadTemplate).Field("templatePath", &R::templatePath);
        type.Operation("LoadTemplate", &R::LoadTemplate).Operation("SpawnTemplate", &R::SpawnTemplate);
    }

    void LoadTemplate() { _template = Resources::Load<SceneObject>(templatePath); }

    void SpawnTemplate() {
        if (!_template) LoadTemplate();
        if (_template) CopyOf(_template);
    }

    void WhenCreated() override {
        if (preloadTemplate) LoadTemplate();
    }

private:
    Ref<SceneObject> _template;
};

}  // namespace Wendrel
