#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/input/KeyCode.h"

DESCRIBED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 deltaPosition;
};

/// What the player is doing in this frame. The first finger down is also the mouse with its left button.
namespace Input {

/// Oldest first. A lifted finger is listed for one more frame.
const std::vector<Touch>& Touches();
Vec2 MousePosition();

bool IsHeld(KeyCode key);
bool WentDown(KeyCode key);
bool WentUp(KeyCode key);
/// A finger on the screen counts, as the left mouse button.
bool IsAnyKeyHeld();
/// What was typed in this frame, as UTF-8 with '\b' for each backspace.
const std::string& TypedText();

/// "Horizontal" and "Vertical" (arrows or WASD, -1 to 1), "Mouse X", "Mouse Y" or "Mouse ScrollWheel".
/// Raises an error for any other name.
float GetAxis(std::string_view name);

// What a window or a test reports. It counts from the next frame, in order; a press and its release never
// fall into the same frame.

/// The finger is at `position`, down or lifted. A lifted finger that moves is the mouse hovering.
void ReportFinger(int fingerId, Vec2 position, bool down);
void ReportKey(KeyCode key, bool down);
void ReportText(std::string typed);
void ReportScroll(float notches);
/// Lifts every finger and key, as when the focus is lost.
void ReleaseAll();

void BeginFrame();

}  // namespace Input
