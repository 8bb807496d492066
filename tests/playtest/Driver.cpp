/*
 * Steps the game frame by frame and feeds it touches and keys, so that a test can play it. Input
 * goes through ReportFinger or Key, which run a frame at once, so the game has had a frame with
 * the report before the call returns. A tap by name goes from Find through OnScreen to a point.
 * The waits are measured in frames and not in real time.
 */
#include "playtest/Driver.h"

#include <charconv>

#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/interface/Interface.h"
#include "platform/render/Camera.h"
#include "platform/text/Culture.h"

namespace {

LaunchOptions WithDataFolder(LaunchOptions options, const TemporaryFolder& fallback) {
    if (options.dataFolder.empty()) options.dataFolder = fallback.path;
    return options;
}

}  // namespace

// `scratch` is declared before `application`, so its folder exists by the time the options are
// filled in and is deleted only after the game has quit. `prepare` comes last in the callback and
// can replace the clock or culture set here.
Driver::Driver(const TypeRegistry& types, LaunchOptions options, const std::function<void()>& prepare)
    : application(types, WithDataFolder(std::move(options), scratch), [&] {
          WallClock::FollowFrames({std::floor(WallClock::UtcNow().seconds)});
          Culture::SetCurrent(Culture::Invariant());
          if (prepare) prepare();
      }) {}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i, ++framesRun) application.RunFrame();
}

void Driver::Wait(double seconds) {
    Frames(RoundToInt(seconds * Time::FramesPerSecond));
}

// Asks `holds` before the first frame and once more after the last, so a condition that is already
// true costs no frame.
bool Driver::WaitUntil(const std::function<bool()>& holds, double seconds) {
    // Counted in frames run, those too that `holds` runs itself as it presses its way on.
    const int64_t end = framesRun + RoundToInt(seconds * Time::FramesPerSecond);
    while (!holds()) {
        if (framesRun >= end) return false;
        Frames();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    ReportFinger(point, true);
}

void Driver::Move(Vec2 point) {
    ReportFinger(point, fingerDown);
}

void Driver::Up() {
    ReportFinger(finger, false);
}

void Driver::Key(KeyCode key, bool down) {
    Input::ReportKey(key, down);
    Frames();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Tap(std::string_view path) {
    const Ref<SceneObject> object = Find(path);
    if (!object->IsActive()) throw Error("{} is not active", object->Path());
    const std::optional<Vec2> point = OnScreen(object);
    // A point at (1.2, 0.5) clamps to (1, 0.5) and so counts as off the screen, while one right on
    // the edge can be tapped.
    if (!point || *point != glm::clamp(*point, 0.0f, 1.0f))
        throw Error("{} is not on the screen", object->Path());
    Tap(*point);
}

std::optional<Vec2> Driver::OnScreen(Ref<SceneObject> object) {
    if (const auto point = Interface::ScreenPointOf(object)) return *point / Screen::Size();
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The main camera is asked first; the others keep their order.
    std::ranges::stable_partition(cameras, [](Ref<Camera> camera) { return camera == Camera::Main(); });
    for (const Ref<Camera> camera : cameras) {
        const Vec3 point = camera->WorldToViewportPoint(object->Position());
        // Only the depth is tested here: a point in front of the camera but beside its view is
        // returned too, and Tap turns it down.
        if (camera->cullingMask.Has(object->layer) && point.z > 0) return point;
    }
    return std::nullopt;
}

void Driver::ReportFinger(Vec2 point, bool down) {
    finger = point;
    fingerDown = down;
    Input::ReportFinger(0, point * Screen::Size(), down);
    Frames();
}

Ref<SceneObject> Driver::Find(std::string_view path) {
    // "Desk#3" is the third of the objects that "Desk" fits, for those that share a name.
    size_t nth = 0;
    if (const size_t mark = path.rfind('#'); mark != std::string_view::npos) {
        const std::string_view number = path.substr(mark + 1);
        const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), nth);
        if (fault != std::errc() || end != number.data() + number.size() || nth == 0)
            throw Error("\"{}\" is not the number of an object", number);
        path = path.substr(0, mark);
    }
    std::vector<Ref<SceneObject>> found;
    // The slash on both sides makes whole names match: "Desk" fits "Room/Desk" but not
    // "Room/BigDesk".
    const std::string ending = fmt::format("/{}", path);
    for (const Ref<SceneObject> root : Scenes::Roots()) {
        root->Walk([&](SceneObject& object) {
            if (path.ends_with(object.name) && ('/' + object.Path()).ends_with(ending))
                found.emplace_back(&object);
        });
    }
    // Drops those that fail the test unless that would leave none. "#N" counts what both tests
    // leave: of one inactive and two active objects that fit equally, #2 is the second active one.
    const auto preferring = [&](auto test) {
        if (std::ranges::any_of(found, test)) std::erase_if(found, std::not_fn(test));
    };
    preferring([&](Ref<SceneObject> object) { return object->Path() == path; });
    preferring([](Ref<SceneObject> object) { return object->IsActive(); });
    if (found.empty()) throw Error("there is no object \"{}\"", path);
    if (nth > found.size()) throw Error("there are only {} objects \"{}\"", found.size(), path);
    if (nth > 0) return found[nth - 1];
    if (found.size() > 1)
        throw Error("\"{}\" may be {} or {}: add #1 to #{} to choose", path, found[0]->Path(),
                    found[1]->Path(), found.size());
    return found.front();
}
