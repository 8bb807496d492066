/*
 * Gives the rendering types the names by which content refers to them, and makes SVG and PNG files
 * load as sprites. It only fills the registry it is given.
 */
#include "platform/render/Register.h"

#include "platform/content/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/VideoPlayer.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"

namespace {

// The sprite just notes the path. Texture2D reads and decodes the file when its pixels or size are
// first asked for, so a broken picture comes to light then and not while it is being made here.
Ref<DataAsset> SpriteOfFile(const std::filesystem::path& file) {
    const Ref<Sprite> sprite = DataAsset::Make<Sprite>();
    sprite->file = file;
    return sprite;
}

}  // namespace

void RegisterRender(TypeRegistry& types) {
    types.FileKind(".svg", SpriteOfFile);
    types.FileKind(".png", SpriteOfFile);
    types.Add<Texture2D>("Texture2D");
    types.Add<Sprite>("Sprite");
    types.Add<SpriteAtlas>("SpriteAtlas");
    types.Add<Material>("Material");
    types.Add<Model>("Model");

    types.Add<Camera>("Camera");
    types.Add<Light>("Light");
    types.Add<Renderer>("Renderer");
    types.Add<MeshRenderer>("MeshRenderer");
    types.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.Add<PathRenderer>("PathRenderer");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<CurvedLine>("CurvedLine");
    types.Add<TrailRenderer>("TrailRenderer");
    types.Add<VideoPlayer>("VideoPlayer");
    types.Add<ReflectionProbe>("ReflectionProbe");
}
