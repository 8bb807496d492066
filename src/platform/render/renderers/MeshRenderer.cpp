/*
 * Draws a model with its object's world matrix; without a model it draws nothing and has default
 * bounds.
 */
#include "platform/render/renderers/MeshRenderer.h"

#include "platform/content/Type.h"

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("model", &MeshRenderer::model);
    type.ShortForm([](MeshRenderer& renderer, const Node& node, Reader& reader) {
        // A map without `Model` is refused as a short form; anything else is read as the model
        // itself.
        if (node.IsMap() && !node.Find("Model")) return false;
        reader.Read(renderer.model, node);
        return true;
    });
}

Bounds MeshRenderer::WorldBounds() const {
    return (model ? model->LocalBounds() : Bounds()).Transformed(Owner()->WorldMatrix());
}

void MeshRenderer::DrawInWorld(DrawList& list) {
    if (model) Draw(list, model->GetMesh(), Owner()->WorldMatrix());
}
