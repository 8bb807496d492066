#pragma once

#include "characters/animation/CharacterAnimator.h"
#include "support/GameTest.h"
#include "support/Near.h"

using namespace Tessarin::Characters;

/// A floor that ends at z = 10, a camera that looks along z, and a character "Hero" at the origin.
class CharacterTest : public GameTest {
protected:
    /// `objects` are further entries of the scene's list. The hero has come to rest and may jump.
    void StartWith(const std::string& kind, const std::string& with = "{}", const std::string& objects = "") {
        Start(fmt::format(R"(
- {{name: Eye, position: [0, 8, -8], rotation: [45, 0, 0], components: [Camera]}}
- {{name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {{size: [20, 1, 20]}}, NavigationMesh]}}
- {{template: templates/figures/{}, name: Hero, id: hero, with: {}}}{})",
                          kind, with, objects));
        Wait(0.6);
    }

    static Character& Hero() { return *Get<Character>("Hero"); }
    static CharacterLocomotion& Locomotion() { return Hero().characterLocomotion; }
    static CharacterAnimator& Animation() { return *Hero().GetCharacterAnimator(); }
    static Vec3 Place() { return Find("Hero")->Position(); }
    static Ref<SceneObject> Bone(HumanBone bone) { return Animation().animator->Bone(bone); }
    static Ref<AnimationClip> Clip(const std::string& name) {
        return Content::Load<AnimationClip>("animations/figure/" + name);
    }
};
