#include "platform/content/TypeRegistry.h"
#include "platform/core/Random.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/graphics/Text.h"
#include "platform/interface/layout/LayoutGroup.h"
#include "platform/particles/ParticleEffect.h"
#include "scripting/services/EventDispatchManager.h"
#include "ui/Families.h"

namespace {

/// Dispatches a bus event at each click of its buttons.
class AllButtonsVibrations final : public Component {
public:
    /// If empty, the buttons below it or else all those of its file.
    std::vector<Ref<Button>> buttons;
    std::string hapticEventName = "OnLightHaptic";
    bool getButtonsFromChildren = false;

    static void Describe(Type<AllButtonsVibrations>& type) {
        using A = AllButtonsVibrations;
        type.Field("buttons", &A::buttons)
            .Field("hapticEventName", &A::hapticEventName)
            .Field("getButtonsFromChildren", &A::getButtonsFromChildren);
    }

    void WhenLoaded() override {
        if (!buttons.empty()) return;
        for (const Ref<SceneObject> root :
             getButtonsFromChildren ? std::vector{Owner()} : Owner()->GetScene()->Roots()) {
            std::ranges::copy(root->GetAllInChildren<Button>(Search::IncludeInactive),
                              std::back_inserter(buttons));
        }
    }

    void WhenEnabled() override {
        for (const Ref<Button> button : buttons) {
            if (!button) continue;
            // Enabled again, it would otherwise dispatch once more for each time.
            button->onClick.Remove(this, &AllButtonsVibrations::Vibrate);
            button->onClick.Add(this, &AllButtonsVibrations::Vibrate);
        }
    }

private:
    void Vibrate() { Tessarin::EventDispatchManager::Instance()->Dispatch(hapticEventName, Owner()); }
};

class ToggleCanvasGroup final : public Component {
public:
    static void Describe(Type<ToggleCanvasGroup>& type) {
        type.Field("_canvasGroup", &ToggleCanvasGroup::_canvasGroup);
        type.Operation("SetCanvasGroupEnabled", &ToggleCanvasGroup::SetCanvasGroupEnabled);
    }

    // Set as the file is read, so a described field: the scene's copies carry it.
    void WhenLoaded() override {
        if (!_canvasGroup) _canvasGroup = Owner()->GetOrAdd<CanvasGroup>();
    }

    void SetCanvasGroupEnabled(bool shown) const { _canvasGroup->SetShown(shown); }

private:
    Ref<CanvasGroup> _canvasGroup;
};

/// Returns its object to its first scale each time it is enabled.
class ScaleOnEnable final : public Component {
public:
    void WhenCreated() override { _originalScale = Owner()->LocalScale(); }
    void WhenEnabled() override { Owner()->SetLocalScale(_originalScale); }

private:
    Vec3 _originalScale;
};

/// Stays upright at `offset` from its parent, however that turns. It keeps the heading that it has.
class StayOnTopOfParent final : public Component {
public:
    Vec3 offset{0, 1, 0};

    static void Describe(Type<StayOnTopOfParent>& type) { type.Field("offset", &StayOnTopOfParent::offset); }

    void AfterFrame() override {
        const Ref<SceneObject> self = Owner();
        self->SetPosition(self->Parent()->Position() + offset);
        // The least turn that brings its up axis to the world's: about the axis across both.
        const Vec3 up = self->Up();
        const Vec3 across = glm::cross(up, Axis::Up);
        const float degrees = glm::degrees(std::atan2(glm::length(across), glm::dot(up, Axis::Up)));
        if (degrees < 1e-3f) return;
        const Vec3 axis = glm::length(across) > 1e-6f ? across : self->Rotation() * Axis::Right;
        self->SetRotation(AngleAxis(degrees, axis) * self->Rotation());
    }
};

/// Points a hand at one entry of a list.
class UIPositionHelper final : public Component {
public:
    Ref<RectTransform> handRectTransform;
    Ref<RectTransform> contentRectTransform;

    static void Describe(Type<UIPositionHelper>& type) {
        using U = UIPositionHelper;
        type.Field("handRectTransform", &U::handRectTransform)
            .Field("contentRectTransform", &U::contentRectTransform);
        type.Operation("PlaceHandAtRandomChild", &U::PlaceHandAtRandomChild);
    }

    void PlaceHandAtRandomChild() const {
        const Ref<SceneObject> content = contentRectTransform->Owner();
        const Ref<SceneObject> hand = handRectTransform->Owner();
        hand->SetParent(content->Child(Random().Range(0, static_cast<int>(content->Children().size()))));
        handRectTransform->anchorMin = handRectTransform->anchorMax = {1, 0.5f};
        handRectTransform->SetAnchoredPosition({-180, -70});
        hand->SetParent(content->Parent());
        hand->SetActive(true);
    }
};

/// Keeps one text showing what another holds.
class LegacyTextMirror final : public Component {
public:
    Ref<Text> text;
    Ref<Text> styledText;

    static void Describe(Type<LegacyTextMirror>& type) {
        type.Field("text", &LegacyTextMirror::text).Field("styledText", &LegacyTextMirror::styledText);
    }

    void WhenStarted() override { styledText->text = lastText = text->text; }

    void EachFrame() override {
        if (text->text != lastText) WhenStarted();
    }

private:
    std::string lastText;
};

/// Lets its layout control its children's heights once it has outgrown its least height.
class VerticalLayoutAutoExpandChildEnabler final : public Component {
public:
    void WhenStarted() override {
        const auto layout = Owner()->Get<VerticalLayout>();
        const auto element = Owner()->Get<LayoutElement>();
        if (layout && element) StartRoutine(Check(layout, element));
    }

private:
    static Routine Check(Ref<VerticalLayout> layout, Ref<LayoutElement> element) {
        while (layout->GetRect().Size().y <= element->minHeight) co_yield WaitSeconds{0.1f};
        layout->controlChildHeight = true;
    }
};

}  // namespace

void RegisterHelperWidgets(TypeRegistry& types) {
    types.Add<AllButtonsVibrations>("AllButtonsVibrations");
    types.Add<ToggleCanvasGroup>("ToggleCanvasGroup");
    types.Add<ScaleOnEnable>("ScaleOnEnable");
    types.Add<StayOnTopOfParent>("StayOnTopOfParent");
    types.Add<UIPositionHelper>("UIPositionHelper");
    types.Add<LegacyTextMirror>("LegacyTextMirror");
    types.Add<VerticalLayoutAutoExpandChildEnabler>("VerticalLayoutAutoExpandChildEnabler");
}
