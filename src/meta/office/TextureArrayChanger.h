#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/renderers/Renderer.h"

/// A desk's screen. It goes round its pictures in an order of its own, or holds the virus alert.
class TextureArrayChanger final : public Component {
public:
    /// Seconds for each picture.
    float interval = 1;
    std::vector<Ref<Texture2D>> texture2DArray;
    Ref<Texture2D> virus2DTexture;
    /// The slot of the renderer beside it that is the screen.
    int materialIndex = 1;
    bool hasVirus = false;
    /// The virus picture has been applied.
    bool quickLock = false;

    static void Describe(Type<TextureArrayChanger>& type);

    void SetVirusState(bool state);
    /// Answers whether the interval is still running.
    bool UpdateTime();
    void UpdateIndex();

    void WhenCreated() override;
    void EachFrame() override;

private:
    void Show(Ref<Texture2D> picture) const;
    void ShowCurrent() const;

    float _currentTime = 0;
    size_t _index = 0;
    Ref<Renderer> _renderer;
};
