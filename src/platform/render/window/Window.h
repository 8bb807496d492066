#pragma once

#include "platform/render/Cursor.h"
#include "platform/render/gl/Painter.h"
#include "platform/render/window/GlWindow.h"

union SDL_Event;
struct SDL_Cursor;

/// The game's window. The picture fills it, or stands in the middle of one that is too wide. Make it before
/// the `Application`, and destroy it after.
class Window {
public:
    /// Raises an error of one line if there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    /// Gives a starting run its screen size, and a quality that the graphics driver can keep up with.
    void PrepareRun();
    /// Passes on what the player did since the last call.
    void PollEvents();
    void Draw();

private:
    void Handle(const SDL_Event& event);
    void FitScreen();
    /// From fractions of the window, measured from its top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;
    void FollowCursor();

    GlWindow window;
    Painter painter;
    /// In pixels, of which a dense screen has several to each of the window's units.
    glm::ivec2 pixels;
    glm::ivec2 pictureCorner;
    Vec2 mouse;
    bool mouseDown = false;
    Cursor shownCursor;
    SDL_Cursor* cursorImage = nullptr;
};
