/*
 * Connects the library's window to the game: events become input reports, and the painter's
 * picture is copied into the window and shown. `PrepareRun` has to come before polling and
 * drawing, because `FitScreen` measures the `pixels` and `pictureCorner` that both use. Each poll
 * handles the waiting events, measures the window again and then applies any change of cursor. The
 * last pointer position and button state are kept between events, so that motion and presses
 * report the same finger.
 */
#include "platform/render/window/Window.h"

#include <SDL.h>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Quality.h"
#include "platform/render/window/Surfaces.h"
#include "platform/vendors/Links.h"

namespace {

constexpr float WidestAspect = 3.0f / 4;
constexpr glm::ivec2 SmallestWindow{180, 320};
/// The mouse is this finger, and real fingers follow it.
constexpr int MouseFinger = 0;
constexpr int SoftwareQuality = 1;

KeyCode KeyOf(SDL_Keycode key) {
    using enum KeyCode;
    static const std::map<SDL_Keycode, KeyCode> named = {
        {SDLK_UP, UpArrow},        {SDLK_DOWN, DownArrow},    {SDLK_RIGHT, RightArrow},
        {SDLK_LEFT, LeftArrow},    {SDLK_RSHIFT, RightShift}, {SDLK_LSHIFT, LeftShift},
        {SDLK_RALT, RightAlt},     {SDLK_LALT, LeftAlt},      {SDLK_RCTRL, RightControl},
        {SDLK_LCTRL, LeftControl}, {SDLK_KP_ENTER, Return}};
    if (const auto found = named.find(key); found != named.end()) return found->second;
    // Up to `SDLK_DELETE` the library's codes are character codes, so one that `KeyCode` also
    // lists is cast directly. Larger codes count only if the table above names them.
    return key <= SDLK_DELETE && EnumOf<KeyCode>().Find(key) ? static_cast<KeyCode>(key) : None;
}

SDL_Cursor* ImageOf(const Cursor& cursor) {
    // `ToSurface` copies four bytes for each pixel, so a texture with other channels gets no
    // image, and `FollowCursor` falls back to the default cursor.
    if (!cursor.texture || cursor.texture->Pixels().channels != 4) return nullptr;
    const glm::ivec2 size = glm::max(cursor.texture->Size(), 1.0f);
    const OwnedSurface sized = ToSurface(Bitmap::Blank(size.x, size.y));
    SDL_SoftStretchLinear(ToSurface(cursor.texture->Pixels()).get(), nullptr, sized.get(), nullptr);
    // The library needs the hotspot inside the image: for 32 by 32, a hotspot of (40, 5) becomes
    // (31, 5).
    const glm::ivec2 hotspot = glm::clamp(glm::ivec2(cursor.hotspot), glm::ivec2(0), size - 1);
    return SDL_CreateColorCursor(sized.get(), hotspot.x, hotspot.y);
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) : window(title, size) {
    // `Input` makes each stand for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetWindowMinimumSize(window.Handle(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // This runs before the member `window` is destroyed, so the cursor goes while the video system
    // is still up.
    SDL_FreeCursor(cursorImage);
}

void Window::PrepareRun() {
    Links::SetOpener(Links::OpenInBrowser);
    FitScreen();
    if (Painter::IsSoftware()) Quality::SetLevel(SoftwareQuality);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // The events may have included a resize, so the size is measured after them.
    FitScreen();
    FollowCursor();
}

void Window::Draw() {
    painter.Paint().CopyToWindow(pictureCorner);
    SDL_GL_SwapWindow(window.Handle());
}

void Window::Handle(const SDL_Event& event) {
    const bool isPress = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN;
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            // The release may happen while another window has the focus and never arrive here, so
            // the button counts as up from now on.
            mouseDown = false;
            return Application::SetFocused(false);
        case SDL_MOUSEMOTION:
            // While the game is paused, only movement with the button held is passed on.
            if (Application::IsPaused() && !mouseDown) return;
            // A locked pointer stays where it is, so only its steps tell.
            mouse = shownCursor.lockMode == CursorLockMode::Locked
                        ? mouse + Vec2(event.motion.xrel, -event.motion.yrel)
                        : MouseToScreen(event.motion.x, event.motion.y);
            return Input::ReportFinger(MouseFinger, mouse, mouseDown);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) Input::ReportKey(KeyCode::Mouse1, isPress);
            if (event.button.button == SDL_BUTTON_MIDDLE) Input::ReportKey(KeyCode::Mouse2, isPress);
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // While the pointer is locked, `mouse` is the sum of its steps, and the event's
            // position must not replace it.
            if (shownCursor.lockMode != CursorLockMode::Locked)
                mouse = MouseToScreen(event.button.x, event.button.y);
            mouseDown = isPress;
            return Input::ReportFinger(MouseFinger, mouse, mouseDown);
        case SDL_MOUSEWHEEL: return Input::ReportScroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The mask keeps 24 bits, so the number fits an `int`, and adding 1 keeps real fingers
            // apart from the mouse: id 0 becomes finger 1.
            return Input::ReportFinger(MouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF),
                                       ToScreen({event.tfinger.x, event.tfinger.y}),
                                       event.type != SDL_FINGERUP);
        case SDL_TEXTINPUT: return Input::ReportText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None)
                Input::ReportKey(key, isPress);
            return;
        default: return;
    }
}

void Window::FitScreen() {
    SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
    // The width is at most three quarters of the height. A window of 1920 by 1080 gets a picture
    // 810 wide with its corner at 555; one of 600 by 1000 is narrower than the limit of 750 and is
    // filled.
    const int width = std::min(pixels.x, RoundToInt(static_cast<float>(pixels.y) * WidestAspect));
    pictureCorner = {(pixels.x - width) / 2, 0};
    Screen::SetSize({width, pixels.y});
}

// Turns y to run upwards and measures x from the picture's left edge. In a window of 1920 by 1080,
// the fraction (0.5, 0.25) gives (960, 810) less (555, 0), which is (405, 810). Points beside the
// picture fall outside its width, or below 0.
Vec2 Window::ToScreen(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(pictureCorner);
}

Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 units;
    SDL_GetWindowSize(window.Handle(), &units.x, &units.y);
    // Mouse events come in window units, not pixels, so they are divided by the window's size in
    // units. The minimum of 1 avoids a division by zero.
    return ToScreen(Vec2(x, y) / Vec2(glm::max(units, 1)));
}

void Window::FollowCursor() {
    const Cursor& wanted = Cursor::Current();
    if (wanted == shownCursor) return;
    shownCursor = wanted;
    // The old image is freed only after the new cursor is set, as it is in use until then.
    SDL_Cursor* const old = std::exchange(cursorImage, ImageOf(wanted));
    SDL_SetCursor(cursorImage ? cursorImage : SDL_GetDefaultCursor());
    SDL_FreeCursor(old);
    SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
    // Relative mode supplies the steps that `Handle` adds up while the pointer is locked.
    SDL_SetRelativeMouseMode(wanted.lockMode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(window.Handle(),
                           wanted.lockMode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
}
