#pragma once

#include <map>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

DESCRIBED_ENUM(SwipeDirection, Left, Right, Up, Down);

/// While it runs, reports quick strokes one way, anywhere on the screen but from a control.
class SwipeDetector final : public Component {
public:
    static void Describe(Type<SwipeDetector>& type);

    SwipeDirection direction = SwipeDirection::Right;
    /// As a fraction of the screen's width.
    float minDistance = 0.12f;
    float maxSeconds = 0.6f;
    Event<> onSwipe;

    void EachFrame() override;
    void WhenDisabled() override { strokes.clear(); }

private:
    struct Stroke {
        Vec2 start;
        float startTime;
    };

    bool IsSwipe(const Stroke& stroke, Vec2 end) const;

    /// By finger.
    std::map<int, Stroke> strokes;
};
