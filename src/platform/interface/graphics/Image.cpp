/*
 * Draws an image as a sliced sprite, a whole sprite or a panel built from rounded contours.
 * `Image::Draw` settles the rectangle and wraps that choice in a callback, which it either runs
 * directly or hands to `DrawFilled` to run inside a cut. The callback may be run twice for one
 * image, so it must not change anything.
 */
#include "platform/interface/graphics/Image.h"

#include "platform/content/Type.h"
#include "platform/interface/graphics/Drawing.h"

namespace {

// The tighter axis decides: a 20 by 20 sprite in a room of 100 by 50 grows 2.5 times, to 50 by 50
// in the middle. Neither side of `size` may be 0.
Rect Fitted(const Rect& room, Vec2 size) {
    const Vec2 half = size * std::min(room.Width() / size.x, room.Height() / size.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

void DrawSliced(Drawing& drawing, const Rect& rect, Ref<Sprite> sprite, Color color) {
    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    // How many times the two borders fit on each axis. The lower bound avoids dividing by 0 where
    // an axis has no border.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // Shrinks all borders alike when they do not fit, so the corners keep their shape: borders of
    // 20 and 20 in a width of 30 become 15 each, and the middle column has no width.
    const float squeeze = std::min({room.x, room.y, 1.0f});
    const Vec2 at[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 uv[] = {Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            drawing.Quad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, color, sprite,
                         {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
        }
    }
}

void DrawPanel(Drawing& drawing, const Rect& rect, const Image& image) {
    // A plain rectangle gets no soft edge, so that it can meet its neighbour or the screen's edge exactly.
    if (image.radius <= 0 && image.outline <= 0 && image.softness <= 0)
        return drawing.Quad(rect, image.color);
    // Half the width of the soft edge, which is at least one pixel wide in all and straddles the
    // true edge.
    const float blur = std::max(image.softness, drawing.Pixel()) / 2;
    if (image.outline <= 0)
        return drawing.Rounded(rect, image.radius, {{-blur, image.color.WithAlpha(0)}, {blur, image.color}});
    // With an outline of 4 and a blur of 0.5 the insets are -0.5, 0.5, 3.5 and 4.5. The `max`
    // keeps them in order when the rim is thinner than the blur.
    drawing.Rounded(rect, image.radius,
                    {{-blur, image.outlineColor.WithAlpha(0)},
                     {blur, image.outlineColor},
                     {std::max(image.outline - blur, blur), image.outlineColor},
                     {image.outline + blur, image.color}});
}

void DrawFilled(Drawing& drawing, const Rect& rect, const Image& image, const std::function<void()>& draw) {
    // Brings any number into 0 to 3, as it indexes the tables below: 5 counts as 1.
    const int origin = image.fillOrigin & 3;
    // Relies on the two straight methods coming first in the enum.
    if (image.fillMethod <= FillMethod::Vertical) {
        const Vec2 along = image.fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        const bool reversed = origin & 1;
        // At 0.3 from the left the line lies at 0.3 and keeps what is left of it; reversed, it
        // lies at 0.7 and keeps the right. The other coordinate of the point has no effect, as the
        // normal is parallel to an axis.
        const Drawing::HalfPlane filled{rect.At(Vec2(reversed ? 1 - image.fillAmount : image.fillAmount)),
                                        reversed ? along : -along};
        // One line is enough, so it is passed twice; the second cut changes nothing.
        return drawing.Within(filled, filled, draw);
    }

    const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vec2 sides[] = {{0.5, 0}, {0, 0.5}, {0.5, 1}, {1, 0.5}};
    const auto quarter = static_cast<float>(origin) * 90;
    struct Fan {
        Vec2 center;
        float start;
        float range;
    };
    // Start angles are clockwise from straight up. Origin 0 of Radial90 opens from the bottom left
    // corner between up and right, that of Radial180 from the bottom over the upper half, and that
    // of Radial360 starts downwards.
    const Fan fan = image.fillMethod == FillMethod::Radial90    ? Fan{corners[origin], quarter, 90}
                    : image.fillMethod == FillMethod::Radial180 ? Fan{sides[origin], quarter - 90, 180}
                                                                : Fan{Vec2(0.5f), 180 - quarter, 360};
    const float sweep = fan.range * image.fillAmount;
    // Counterclockwise, the wedge is laid against the far end of the range: half of a Radial90
    // from 0 covers 45 to 90.
    drawing.WithinSector(rect, rect.At(fan.center),
                         image.fillClockwise ? fan.start : fan.start + fan.range - sweep, sweep, draw);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite).Field("overrideSprite", &Image::overrideSprite);
    type.Field("preserveAspect", &Image::preserveAspect).Field("radius", &Image::radius);
    type.Field("outline", &Image::outline).Field("outlineColor", &Image::outlineColor);
    type.Field("gradient", &Image::gradient).Field("softness", &Image::softness);
    type.Field("fillAmount", &Image::fillAmount).Field("fillMethod", &Image::fillMethod);
    type.Field("fillOrigin", &Image::fillOrigin).Field("fillClockwise", &Image::fillClockwise);
}

void Image::Draw(Drawing& drawing) {
    Rect rect = GetRect().LocalRect();
    if (rect.Width() <= 0 || rect.Height() <= 0 || fillAmount <= 0) return;
    const Ref<Sprite> shown = ShownSprite();
    const bool sliced = shown && shown->border != Vec4(0);
    if (shown && !sliced && preserveAspect) rect = Fitted(rect, shown->Size());

    // Must follow the fitting, so that the gradient spans the sprite and not the room around it.
    drawing.Shade(rect, gradient);
    const auto draw = [&] {
        if (sliced) return DrawSliced(drawing, rect, shown, color);
        if (shown) return drawing.Quad(rect, color, shown);
        DrawPanel(drawing, rect, *this);
    };
    if (fillAmount >= 1) return draw();
    DrawFilled(drawing, rect, *this, draw);
}
