#pragma once

#include <string>

#include "platform/core/Maths.h"

struct SDL_Window;

/// A window with a current OpenGL ES 3 context. Raises an error of one line if either cannot be had.
class GlWindow {
public:
    /// Needs no display, and shows nowhere.
    struct Offscreen {};

    GlWindow(const std::string& title, glm::ivec2 size);
    explicit GlWindow(Offscreen);
    ~GlWindow() { Close(); }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window; }

private:
    void Open(const std::string& title, glm::ivec2 size, uint32_t flags);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
