/*
 * Runs the interface's input and layout steps and answers what can be read or tapped.
 * `HandleInput` first makes sure that an event system and an input module exist, then lets the
 * module process. `VisibleTexts` tests the middle of each text against what is drawn after it,
 * while `ReachableControls` and `ScreenPointOf` probe points of a control with raycasts. The
 * queries work from the canvases as they stand when called.
 */
#include "platform/interface/Interface.h"

#include "platform/core/Scenes.h"
#include "platform/input/Screen.h"
#include "platform/interface/controls/Selectable.h"
#include "platform/interface/events/Delivery.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/interface/events/InputModule.h"
#include "platform/interface/graphics/ShownGraphic.h"
#include "platform/interface/graphics/Text.h"
#include "platform/text/Strings.h"

namespace Interface {
namespace {

std::optional<Vec2> OnScreen(Canvas& canvas, const SceneObject& object, Vec2 localPoint) {
    const auto point = canvas.WorldToScreen(object.ToWorldPoint({localPoint, 0}));
    return point && Rect{{}, Screen::Size()}.Contains(*point) ? point : std::nullopt;
}

// Counts only a full, nearly opaque image without a sprite as cover, since a sprite may have
// see-through parts. Opacity 1 with colour alpha 0.95 falls short of 0.98, so a text under it
// still counts as visible.
bool Hides(const ShownGraphic& shown, Vec2 screenPoint) {
    const auto* image = dynamic_cast<Image*>(shown.graphic);
    return image && !image->ShownSprite() && image->fillAmount >= 1 &&
           shown.Opacity() * image->color.a > 0.98f && shown.PointUnder(screenPoint);
}

/// The middle first, then points round it, for a control that is partly covered.
std::optional<Vec2> TapPointOf(Ref<SceneObject> object) {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    const Ref<RectTransform> rect = object->Get<RectTransform>();
    if (!canvas || !rect) return std::nullopt;
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const auto point = OnScreen(*canvas, *object, rect->LocalRect().At({x, y}));
            // Compares who takes the press, not what was hit, so a graphic in front still counts
            // if its press goes to this object.
            if (point && Delivery::PressTaker(EventSystem::Raycast(*point).object) == object) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

void HandleInput() {
    if (!EventSystem::Current()) {
        // Without a canvas there is nothing to point at, so no event system is made yet.
        if (Canvas::All().empty()) return;
        const Ref<SceneObject> object = SceneObject::Make("EventSystem");
        object->Add<EventSystem>();
        Scenes::KeepAcrossLoads(object);
    }
    // Asks for the current system again, so a system just added must have become current at once.
    const Ref<InputModule> module = EventSystem::Current()->Owner()->GetOrAdd<InputModule>();
    if (module->IsRunning()) Guarded(module.Get(), [&] { module->Process(); });
}

void UpdateLayout() {
    for (const Ref<Canvas> canvas : Canvas::All()) {
        // An outermost canvas advances the ones inside it too; advancing those here as well would
        // animate them twice in a frame.
        if (canvas->Root() == canvas) canvas->Advance();
    }
}

std::vector<std::string> VisibleTexts() {
    std::vector<ShownGraphic> all;
    // One list for all canvases, from back to front, so that whatever comes after a text can cover
    // it, even from another canvas.
    for (const Ref<Canvas> canvas : Canvas::All())
        std::ranges::copy(ShownGraphics(*canvas), std::back_inserter(all));

    std::vector<std::string> texts;
    for (auto shown = all.begin(); shown != all.end(); ++shown) {
        auto* text = dynamic_cast<Text*>(shown->graphic);
        if (!text || shown->Opacity() * text->color.a < 0.02f || Trim(text->PlainText()).empty()) continue;
        // Only the middle counts: a text with a covered corner is listed, but one whose middle is
        // off the screen is not.
        const auto point = OnScreen(*shown->canvas, *text->Owner(), text->Extent().Center());
        const auto local = point ? text->ScreenToLocal(*point) : std::nullopt;
        if (!local || shown->IsMasked(*local)) continue;
        if (std::none_of(shown + 1, all.end(), [&](const ShownGraphic& over) { return Hides(over, *point); }))
            texts.push_back(text->PlainText());
    }
    return texts;
}

std::vector<Control> ReachableControls() {
    const auto isControl = [](const SceneObject& object) {
        const auto selectable = object.Get<Selectable>();
        // A `Selectable` has the last word: while it is not interactable it is left out, even if
        // it would take a press.
        if (selectable) return selectable->IsInteractable();
        return Delivery::Down.IsTakenBy(object) || Delivery::Click.IsTakenBy(object);
    };
    std::vector<Control> controls;
    for (const Ref<SceneObject> object : FindObjects(isControl)) {
        if (const auto point = TapPointOf(object)) controls.push_back({object, *point});
    }
    return controls;
}

std::optional<Vec2> ScreenPointOf(Ref<SceneObject> object) {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    if (const auto point = TapPointOf(object)) return point;
    const Ref<RectTransform> rect = object->Get<RectTransform>();
    // This middle may lie outside the screen or under something else, unlike a tap point.
    return canvas->WorldToScreen(rect ? rect->WorldCenter() : object->Position());
}

}  // namespace Interface
