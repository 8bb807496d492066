/*
 * Paints a whole picture into a target that is kept from one call to the next. The cameras draw
 * first, into a multisampled target that is then copied over, or straight into the picture. The
 * flat meshes of the screen follow on the picture itself, so they are never multisampled. The
 * device closes its books last, when all draws are counted.
 */
#include "platform/render/gl/Painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/CameraPass.h"

namespace {

/// By quality level.
constexpr int ShadowTexels[Quality::Highest + 1] = {0, 1024, 2048};

const Target& Prepared(std::optional<Target>& target, Target::Kind kind, glm::ivec2 size) {
    // Only the size is compared, so each optional must always be asked for with the same kind.
    if (!target || target->size != size) target.emplace(kind, size);
    return *target;
}

}  // namespace

bool Painter::IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

const Target& Painter::Paint() {
    const glm::ivec2 size = Screen::Size();
    Prepared(picture, Target::Kind::Plain, size);
    glClearColor(0, 0, 0, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (Quality::IsMultisampled()) {
        DrawCameras(Prepared(multisampled, Target::Kind::Multisampled, size));
        multisampled->CopyTo(*picture);
    } else {
        DrawCameras(*picture);
    }
    DrawScreen();
    cost = device.EndPicture();
    return *picture;
}

void Painter::DrawCameras(const Target& target) {
    target.Bind();
    glClear(GL_COLOR_BUFFER_BIT);
    const int texels = ShadowTexels[Quality::Level()];
    for (const Ref<Camera> camera : Camera::All()) {
        CameraPass pass(device, *camera);
        // All cameras share one map, so each must draw before the next fills it again.
        if (texels > 0) pass.DrawShadows(Prepared(shadowMap, Target::Kind::ShadowMap, glm::ivec2(texels)));
        pass.Draw(target);
    }
}

void Painter::DrawScreen() {
    DrawList list(nullptr);
    Drawable::Running().ForEach(
        [&](Drawable& drawable) { Guarded(&drawable, [&] { drawable.DrawOnScreen(list); }); });
    // Depth testing is off below, so this order alone decides what covers what. Equal orders keep
    // the order in which they were added.
    std::ranges::stable_sort(list.flats, {}, &DrawList::FlatEntry::order);

    picture->Bind();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // On a screen 800 wide, x = 0 goes to -1, 400 to 0 and 800 to 1. Depth is flattened to 0.
    const Mat4 pixelsToClip =
        glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / Screen::Size(), 0));
    for (const DrawList::FlatEntry& flat : list.flats)
        device.DrawFlat(flat.mesh, pixelsToClip * flat.placement);
}
