#pragma once

#include <map>
#include <optional>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AvatarMask.h"

/// States that play clips, and the transitions between them. docs/animation.md shows how one is written.
class AnimatorController final : public DataAsset {
public:
    /// Written as `Name`, `not Name`, or `Name > 0.5` with one of `<`, `>`, `==` and `!=`.
    struct Condition {
        NESTED_ENUM(Test, NotEqual, Equal, Less, Greater);

        static void Describe(Type<Condition>& type);
        bool Holds(float value) const;

        std::string parameter;
        Test test = Test::NotEqual;
        float threshold = 0;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string to;
        /// All must hold.
        std::vector<Condition> when;
        /// The normalised time that the state must have reached. With no conditions it is 1 unless given.
        std::optional<float> exitTime;
        /// Seconds.
        float fade = 0;
    };

    /// A clip of a blend, at its full weight where the state's parameter is `at`.
    struct BlendPoint {
        static void Describe(Type<BlendPoint>& type);

        float at = 0;
        Ref<AnimationClip> clip;
    };

    /// Plays `clip`, or a blend of `clips` in step with each other, or nothing for a second.
    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        Ref<AnimationClip> clip;
        /// The parameter that chooses among `clips`.
        std::string blend;
        std::vector<BlendPoint> clips;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    /// It starts in its first state.
    struct Layer {
        static void Describe(Type<Layer>& type);
        /// -1 if there is none of that name.
        int IndexOf(std::string_view state) const;

        float weight = 1;
        Ref<AvatarMask> mask;
        std::vector<State> states;
        /// Transitions from every state, tried before the state's own.
        std::vector<Transition> anyState;
    };

    static void Describe(Type<AnimatorController>& type);
    void WhenLoaded() override;

    /// The base layer is 0, and `layers` follow.
    int LayerCount() const { return 1 + static_cast<int>(layers.size()); }
    const Layer& LayerAt(int index) const { return index == 0 ? base : layers.at(index - 1); }
    bool IsTrigger(std::string_view name) const;
    /// The length of its longest clip.
    float LongestClip() const;

    /// With their defaults.
    std::map<std::string, float> parameters;
    std::vector<std::string> triggers;
    /// Content writes its `states` and `anyState` as the controller's own.
    Layer base;
    std::vector<Layer> layers;
};
