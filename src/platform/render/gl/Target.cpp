/*
 * Manages an off-screen framebuffer that owns either one depth texture for shadow lookups or two
 * renderbuffers for colour and depth. The constructor allocates and checks it, Bind starts drawing
 * into it, and the copies blit its colour into whichever framebuffer they have just bound. All of
 * this changes GL's global bindings without restoring them, so later drawing goes to the target
 * that was bound last.
 */
#include "platform/render/gl/Target.h"

#include <GLES3/gl3.h>

#include "platform/core/Error.h"

Target::Target(Kind kind, glm::ivec2 size) : kind(kind), size(size) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (kind == Kind::ShadowMap) {
        glGenTextures(1, &depthTexture);
        glBindTexture(GL_TEXTURE_2D, depthTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A shadow sampler then gets the result of comparing depths, not the depth itself. GLES 3
        // allows linear filtering of this depth format only with the comparison on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    } else {
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            // Zero samples give ordinary storage, so one call serves both kinds.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::Multisampled ? 4 : 0, format,
                                             size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        glGenRenderbuffers(2, buffers);
        attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("The graphics driver cannot draw a picture of {}x{}", size.x, size.y);
}

Target::~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    // GL ignores the name 0, so the kind need not be checked.
    glDeleteRenderbuffers(2, buffers);
    glDeleteTextures(1, &depthTexture);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::BindAsTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
}

void Target::CopyTo(const Target& other) const {
    other.Bind();
    CopyToBound({});
}

void Target::CopyToWindow(glm::ivec2 corner) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    CopyToBound(corner);
}

void Target::CopyToBound(glm::ivec2 corner) const {
    // Only the read binding moves; the draw binding stays as the caller set it. GLES 3 resolves a
    // multisampled source only between identical rectangles, which means a corner of zero.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    // GLES cannot read pixels from a multisampled framebuffer, so such a target has to be copied
    // to a plain one first.
    Bind();
    Bitmap bitmap = Bitmap::Blank(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}
