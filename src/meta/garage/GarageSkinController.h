#pragma once

#include "meta/stores/DispatchData.h"
#include "platform/render/renderers/Renderer.h"

namespace Game::Scripts::Runtime::Garage {

/// Paints a unit's model, and follows the unit's current skin.
class GarageSkinController final : public Component {
public:
    using SkinType = DispatchUnlockableData::Skin::SkinType;

    struct SkinData {
        struct RendererData {
            static void Describe(Type<RendererData>& type);
            /// Sets its block on the renderers; their materials stay shared.
            void Apply();

            std::vector<Ref<Renderer>> renderers;
            std::string textureShaderPropertyName = "_MainTex";
            Ref<Texture2D> texture;
            std::string colorShaderPropertyName = "_Color";
            Color color = Color::White();

        private:
            std::optional<MaterialPropertyBlock> block;
        };

        static void Describe(Type<SkinData>& type);
        void ShowObjects(bool shown) const;

        SkinType type = SkinType::Default;
        std::vector<RendererData> rendererDataArray;
        /// Shown only with this skin.
        std::vector<Ref<SceneObject>> skinObjects;
    };

    /// The unit's name in the store.
    std::string dispatchName;
    std::vector<SkinData> skins;

    static void Describe(Type<GarageSkinController>& type);

    /// A type that `skins` lacks changes nothing.
    void ApplySkin(SkinType type);
    void ApplyCurrentSkin();
    void RemoveCurrentSkin() const;

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    std::optional<SkinData> _currentSkin;
    DispatchData::Entry data;
};

}  // namespace Game::Scripts::Runtime::Garage
