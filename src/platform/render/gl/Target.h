#pragma once

#include "platform/render/Texture2D.h"

/// Something to draw into, off the screen.
class Target {
public:
    enum class Kind { Plain, Multisampled, ShadowMap };

    Target(Kind kind, glm::ivec2 size);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// Drawing goes to it from now on.
    void Bind() const;
    /// For a shadow map.
    void BindAsTexture(int unit) const;
    void CopyTo(const Target& other) const;
    /// Into a black window, with its bottom left at `corner`.
    void CopyToWindow(glm::ivec2 corner) const;
    Bitmap Read() const;

    const Kind kind;
    const glm::ivec2 size;

private:
    void CopyToBound(glm::ivec2 corner) const;

    unsigned framebuffer = 0;
    /// Colour and depth.
    unsigned buffers[2] = {};
    unsigned depthTexture = 0;
};
