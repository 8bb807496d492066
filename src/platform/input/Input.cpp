/*
 * Queues what a window or test reports and applies it at the start of a frame, so the answers stay
 * the same until the next one. Each report is a function that changes the shared state, or changes
 * nothing and returns false to wait. `BeginFrame` stops at the first that waits, which keeps all
 * later ones in order behind it.
 */
#include "platform/input/Input.h"

#include <deque>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/PerRun.h"

namespace Input {
namespace {

// A drag of 30 pixels to the right makes "Mouse X" 3.
constexpr float AxisPerPixel = 0.1f;
constexpr float AxisPerNotch = 0.1f;

struct State {
    /// Each answers false if it has to wait for the next frame.
    std::deque<std::function<bool()>> reports;
    std::vector<Touch> touches;
    // The finger that acts as the mouse while it is down; empty while the mouse only hovers.
    std::optional<int> mouseFinger;
    Vec2 mouse;
    Vec2 mouseDelta;
    float scroll = 0;
    std::string typed;
    std::set<KeyCode> held;
    // Keys that went down or up in this frame. Together with `held` it tells which of the two
    // happened.
    std::set<KeyCode> changed;
};
PerRun<State> state;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool ApplyKey(KeyCode key, bool down) {
    if (IsHeld(key) == down) return true;
    // A key changes once per frame. If A is pressed and released in one batch, the release fails
    // here and waits until `BeginFrame` has cleared `changed`.
    if (!state->changed.insert(key).second) return false;
    if (down) {
        state->held.insert(key);
        if (key == KeyCode::Backspace) state->typed += '\b';
    } else {
        state->held.erase(key);
    }
    return true;
}

bool ApplyFinger(int fingerId, Vec2 position, bool down) {
    const auto touch = std::ranges::find(state->touches, fingerId, &Touch::fingerId);
    const bool known = touch != state->touches.end();
    // A touch that began or ended in this frame keeps that phase until the next, so that the game
    // gets to see it.
    if (known && (IsOver(*touch) || touch->phase == TouchPhase::Began)) return false;

    // True for the mouse finger, or for an unknown finger while there is none. A second finger
    // that stays down after the first is lifted does not take over the mouse.
    if (state->mouseFinger.value_or(fingerId) == fingerId && (!known || state->mouseFinger)) {
        // Comes before any other change, so a report that has to wait can be run again from the
        // start.
        if (!ApplyKey(KeyCode::Mouse0, down)) return false;
        state->mouseFinger = down ? std::optional(fingerId) : std::nullopt;
        // A finger that lands somewhere new has not been dragged there.
        if (known || !down) state->mouseDelta += position - state->mouse;
        state->mouse = position;
    }
    if (known) {
        // Several moves in one frame add up, while `exchange` stores the new position and gives
        // the old one.
        touch->deltaPosition += position - std::exchange(touch->position, position);
        if (touch->deltaPosition != Vec2(0)) touch->phase = TouchPhase::Moved;
        if (!down) touch->phase = TouchPhase::Ended;
    } else if (down) {
        state->touches.push_back({fingerId, TouchPhase::Began, position});
    }
    return true;
}

bool ApplyReleaseAll() {
    // Waits for a frame without key changes, so a press just applied is not overwritten by its
    // release.
    if (!state->changed.empty()) return false;
    for (Touch& touch : state->touches) touch.phase = TouchPhase::Canceled;
    // Every held key becomes a changed one that is no longer held, which is what `WentUp` looks
    // for.
    state->changed = std::exchange(state->held, {});
    state->mouseFinger.reset();
    return true;
}

// Two keys of one side count once, and opposite sides cancel out to 0.
float KeyAxis(std::array<KeyCode, 2> less, std::array<KeyCode, 2> more) {
    return static_cast<float>(std::ranges::any_of(more, IsHeld) - std::ranges::any_of(less, IsHeld));
}

}  // namespace

const std::vector<Touch>& Touches() {
    return state->touches;
}

Vec2 MousePosition() {
    return state->mouse;
}

bool IsHeld(KeyCode key) {
    return state->held.contains(key);
}

bool WentDown(KeyCode key) {
    return state->changed.contains(key) && IsHeld(key);
}

bool WentUp(KeyCode key) {
    return state->changed.contains(key) && !IsHeld(key);
}

const std::string& TypedText() {
    return state->typed;
}

bool IsAnyKeyHeld() {
    return !state->held.empty();
}

float GetAxis(std::string_view name) {
    using enum KeyCode;
    if (name == "Horizontal") return KeyAxis({LeftArrow, A}, {RightArrow, D});
    if (name == "Vertical") return KeyAxis({DownArrow, S}, {UpArrow, W});
    if (name == "Mouse X") return state->mouseDelta.x * AxisPerPixel;
    if (name == "Mouse Y") return state->mouseDelta.y * AxisPerPixel;
    if (name == "Mouse ScrollWheel") return state->scroll * AxisPerNotch;
    throw Error("there is no input axis \"{}\"", name);
}

void ReportFinger(int fingerId, Vec2 position, bool down) {
    state->reports.emplace_back([=] { return ApplyFinger(fingerId, position, down); });
}

void ReportKey(KeyCode key, bool down) {
    state->reports.emplace_back([=] { return ApplyKey(key, down); });
}

void ReportText(std::string typed) {
    state->reports.emplace_back([typed = std::move(typed)] {
        state->typed += typed;
        return true;
    });
}

void ReportScroll(float notches) {
    state->reports.emplace_back([=] {
        state->scroll += notches;
        return true;
    });
}

void ReleaseAll() {
    state->reports.emplace_back(ApplyReleaseAll);
}

// Ended touches are removed first, since the loop would turn them into stationary ones. The last
// frame's changes must be gone before the reports run, as `ApplyKey` and `ApplyReleaseAll` wait on
// `changed`.
void BeginFrame() {
    std::erase_if(state->touches, IsOver);
    for (Touch& touch : state->touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    state->changed.clear();
    state->mouseDelta = {};
    state->scroll = 0;
    state->typed.clear();
    while (!state->reports.empty() && state->reports.front()()) state->reports.pop_front();
}

}  // namespace Input
