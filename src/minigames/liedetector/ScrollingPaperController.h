#pragma once

#include "platform/render/renderers/Renderer.h"

namespace Game::Scripts::LieDetect {

/// Slides the texture of the polygraph's paper, from the start of the scene.
class ScrollingPaperController final : public Component {
public:
    /// Its object's own if left out.
    Ref<Renderer> _renderer;
    /// In textures per second.
    float _scrollSpeed = 1;

    static void Describe(Type<ScrollingPaperController>& type);

    void ToggleScrolling() { _currentScrollScalar = _currentScrollScalar == 0 ? _scrollSpeed : 0; }
    const MaterialPropertyBlock& Mpb() const { return mpb; }

    void WhenLoaded() override;
    void WhenStarted() override { ToggleScrolling(); }
    void EachFrame() override;

private:
    static constexpr const char* _shMainTex = "_MainTex_ST";

    float _currentScrollScalar = 0;
    float m_yOffSet = 0;
    MaterialPropertyBlock mpb;
};

}  // namespace Game::Scripts::LieDetect
