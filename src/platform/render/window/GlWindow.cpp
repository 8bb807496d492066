/*
 * Opens a window with an OpenGL ES 3 context, either on the desktop or offscreen. Both
 * constructors start the video system with a choice of drivers and then share `Open`, which
 * creates the window and its context or cleans up and raises an error.
 */
#include "platform/render/window/GlWindow.h"

#include <SDL.h>

#include "platform/core/Error.h"

namespace {

/// The part of the desktop's height that a new window may take.
constexpr float MostOfDesktop = 0.94f;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The hints have to be in place before the video system starts, as it picks its driver then. At
// normal priority an environment variable can still choose another driver; with override it
// cannot.
bool StartVideo(const char* drivers, SDL_HintPriority priority) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

GlWindow::GlWindow(const std::string& title, glm::ivec2 size) {
    // Left to itself, the library would fall back to a driver that shows nothing.
    if (!StartVideo(IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11", SDL_HINT_NORMAL))
        throw Error("There is no display to show the game on ({})", SDL_GetError());
    // Only for haptics, so the game goes on without it.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Rect desktop;
    // Both sides shrink by the same factor, which keeps the shape. On a usable height of 1000, a
    // size of 900 by 1600 is multiplied by 0.5875 and becomes about 528 by 940. If the bounds
    // cannot be had, the size stays as asked.
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && size.y > desktop.h)
        size = Vec2(size) * (MostOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y));
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlWindow::GlWindow(Offscreen) {
    if (!StartVideo("offscreen", SDL_HINT_OVERRIDE))
        throw Error("Pictures cannot be drawn ({})", SDL_GetError());
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

void GlWindow::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
    // These attributes apply to windows and contexts made afterwards, so they must come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;
    // The message is copied before `Close`, whose own calls to the library could replace it.
    const std::string reason = SDL_GetError();
    // The destructor does not run for a constructor that throws, so the window has to be released
    // here.
    Close();
    throw Error("The game needs OpenGL ES 3, which the graphics driver does not offer ({})", reason);
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
