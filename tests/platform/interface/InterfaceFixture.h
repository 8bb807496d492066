#pragma once

#include "platform/input/Screen.h"
#include "platform/interface/RectTransform.h"
#include "support/GameTest.h"

/// Starts the game with these objects on one canvas.
class InterfaceFixture : public GameTest {
protected:
    void Show(const std::string& children) {
        Start("\n- template: templates/ui/Canvas\n  children:\n" + children);
        Frames();
    }

    /// Left, bottom, right and top, in whole screen pixels.
    static std::array<int, 4> Box(std::string_view path) {
        const Rect rect = Get<RectTransform>(path)->LocalRect();
        const Vec3 low = Find(path)->ToWorldPoint({rect.min, 0});
        const Vec3 high = Find(path)->ToWorldPoint({rect.max, 0});
        return {RoundToInt(low.x), RoundToInt(low.y), RoundToInt(high.x), RoundToInt(high.y)};
    }

    /// A pixel as the driver takes it.
    static Vec2 At(float x, float y) { return Vec2(x, y) / Screen::Size(); }

    void Stroke(Vec2 from, Vec2 to) {
        game->Down(from);
        game->Move(to);
        game->Up();
    }
};
