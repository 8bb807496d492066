#pragma once

#include <memory>

#include "platform/content/Coding.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Curve.h"

/// The bomb's rules. Each enabling draws a new order of its parts; the right part goes on to the next, and
/// any other sets it off.
class BombSequenceController final : public Component {
public:
    NESTED_ENUM(Sequence, BlueButton, GreenButton, OrangeButton, RedButton, GreenCable, RedCable,
                VioletCable);

    struct BombSequenceStep {
        Sequence sequence = Sequence::BlueButton;
        Ref<Sprite> sprite;
        Color color = Color::White();
        /// The bomb's local angles that show this part to the camera.
        Vec3 rotation;
        /// The part, whose mesh renderer gets the outline.
        Ref<SceneObject> transform;

        static void Describe(Type<BombSequenceStep>& type);
    };
    using BombSequenceStepEvent = Event<std::shared_ptr<BombSequenceStep>>;

    int sequencesQty = 5;
    /// Every part that can be asked for.
    std::vector<BombSequenceStep> bombSequenceSteps;
    Event<> OnBombExplode;
    Event<> OnRightSequence;
    BombSequenceStepEvent OnCurrentStepChanged;
    Event<> OnBombDiffused;
    /// With the number of steps.
    Event<int> OnBombSequenceCreated;
    Ref<SceneObject> bombTransform;
    Curve hintingFlashAnimationCurve;
    float hintingWidth = 0.05f;
    /// Seconds of the outline hint.
    float duration = 2;

    static void Describe(Type<BombSequenceController>& type);

    /// Those still to do, the next one first.
    const std::vector<BombSequenceStep>& BombSequenceSteps() const { return remaining; }
    /// It takes parts only while active, which it cannot be with no step left.
    bool Active() const { return _active; }
    void SetActive(bool value);

    /// Raises an error if the order would be empty.
    void UpdateBombSequenceSteps();
    /// Turns the next part to the camera and flashes its outline.
    void ApplySequenceEffect();
    /// `sequence` is the number of the part that the player used.
    void ValidateSequence(int sequence);

    void WhenEnabled() override { UpdateBombSequenceSteps(); }

private:
    void AnnounceNextStep();

    std::vector<BombSequenceStep> remaining;
    bool _active = false;
};

using BombSequenceStepEvent = BombSequenceController::BombSequenceStepEvent;

template <>
void Coding<BombSequenceStepEvent>::Read(BombSequenceStepEvent& event, const Node& node, Reader& reader);
