#pragma once

#include "platform/render/models/Model.h"
#include "platform/render/renderers/Renderer.h"

/// Shows a model at its object. Short forms: the model's path, or its list of parts.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Model> model;

    Bounds WorldBounds() const override;
    void DrawInWorld(DrawList& list) override;

protected:
    int SlotCount() const override { return model ? model->SlotCount() : 1; }
};
