/*
 * Moves the paper's texture by a growing offset, which is handed to the renderer in each frame
 * while the scroll is not zero.
 */
#include "minigames/liedetector/ScrollingPaperController.h"

#include "platform/content/Type.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Game::Scripts::LieDetect {

void ScrollingPaperController::Describe(Type<ScrollingPaperController>& type) {
    using S = ScrollingPaperController;
    type.Field("_renderer", &S::_renderer).Field("_scrollSpeed", &S::_scrollSpeed);
    type.Field("_currentScrollScalar", &S::_currentScrollScalar).Field("m_yOffSet", &S::m_yOffSet);
    type.Operation("ToggleScrolling", &S::ToggleScrolling);
}

void ScrollingPaperController::WhenLoaded() {
    if (!_renderer) _renderer = Owner()->Get<Renderer>();
}

void ScrollingPaperController::EachFrame() {
    if (_currentScrollScalar == 0) return;
    m_yOffSet += Time::Delta() * _currentScrollScalar;
    // Keeps the offset small: 1.02 becomes 0.02, which looks the same on a repeating texture.
    if (m_yOffSet > 1) m_yOffSet -= 1;
    // The first two numbers are the texture's scale, the last two its offset.
    mpb.SetVector(_shMainTex, {1, 1, 0, m_yOffSet});
    _renderer->SetPropertyBlock(mpb);
}

}  // namespace Game::Scripts::LieDetect
