#pragma once

#include "platform/core/Color.h"
#include "platform/interface/Widget.h"

class Drawing;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    Color color = Color::White();
    /// Whether it catches the pointer, even when it is fully transparent.
    bool raycastTarget = true;
    /// Multiplies all its colours. Controls show their state through it, which leaves `color` to the game.
    Color tint = Color::White();

    /// Adds its triangles, in its object's space.
    virtual void Draw(Drawing& drawing) = 0;
};
