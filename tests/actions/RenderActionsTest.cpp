/*
 * Runs actions on cameras, lights and materials and checks both the values they leave and whether
 * their list waits for them. Wall and its child Brick start with the same red material, so Brick
 * shows whether a change stayed with the one renderer or reached the shared asset. Tests that look
 * only at the end use Try or Perform; those about waiting and transitions use Begin and step the
 * time themselves. The last one uses Load, because its actions belong to a Trigger.
 */
#include "actions/LeafTest.h"
#include "platform/render/Light.h"
#include "platform/render/renderers/Renderer.h"

namespace {

class RenderActions : public LeafTest {
protected:
    RenderActions() {
        Write("materials/Red", "Material: {_Color: '#FF0000', _Heat: 0}");
        Write("materials/Blue", "Material: {_Color: '#0000FF'}");
        stage = R"(
- {name: Eye, components: [Camera, HookCamera, CameraBrain: {id: brain}]}
- {name: Rig, id: rig, active: false, components: [VirtualCamera, CameraComposer]}
- {name: Lamp, id: lamp, components: [Light: {range: 3}, ReflectionProbe, VideoPlayer]}
- name: Wall
  id: wall
  components: [MeshRenderer: {materials: [materials/Red]}]
  children: [{name: Brick, components: [MeshRenderer: {materials: [materials/Red]}]}])";
    }

    // Asks the renderer anew each time, as an action may have given it another material since. The
    // object must exist and have a renderer, for neither is checked.
    static Material& MaterialOf(std::string_view object) { return *Get<Renderer>(object)->OwnMaterial(); }
};

TEST_F(RenderActions, SetCamerasAndLights) {
    // Run twice, because only intensity has its change flag: it becomes 4, and the range must keep
    // the 3 from the stage.
    const std::string light = "ActionLight: {lightTarget: $lamp, changeIntensity: true, intensity: 4}";
    Try({{"ActionCameraFOV: {fieldOfView: 30}", "get Eye Camera.fieldOfView", "30"},
         {"ActionCameraFOV: {fieldOfView: 30, duration: 0}", "get Eye Camera.fieldOfView", "30"},
         {"ActionCameraRenderingType: {renderingPath: Forward}", "get Eye Camera.renderingPath",
          R"("Forward")"},
         {"ActionCameraRigScreenOffset: {cameraOffset: $rig, screenOffset: [0.5, 0.25]}",
          "get Rig CameraComposer.screenY", "0.25"},
         {"ActionCameraRigDefaultBlend: {cameraBrain: $brain, blend: {style: Cut, time: 1}}",
          "get Eye CameraBrain.defaultBlend", R"({"style":"Cut","time":1})"},
         {"ActionCameraRigLens: {cameraOffset: $rig, fieldOfView: 20}, ActionWait: 1",
          "get Rig VirtualCamera.lens", R"({"fieldOfView":20,"orthographicSize":5})"},
         {light, "get Lamp Light.intensity", "4"},
         {light, "get Lamp Light.range", "3"},
         {"ActionVideoPlay: {videoPlayer: $lamp}", "get Lamp VideoPlayer.isPlaying", "true"}});
}

TEST_F(RenderActions, WaitOnlyWhenThereIsSomethingToWaitFor) {
    const std::pair<const char*, bool> cases[] = {
        {"ActionReflectionProbes: {reflectionProbe: $lamp}", true},
        {"ActionReflectionProbes: {reflectionProbe: $lamp, waitTillComplete: false}", false},
        {"ActionCameraFOV", true},
        {"ActionCameraRigLens: {cameraOffset: $rig}", false},
        {"ActionCameraRigLens", true}};
    for (const auto& [action, waits] : cases) {
        Begin(action);
        // Taken before any frame has passed since Execute, so an action that finishes at once
        // already counts as idle. The lens action is busy without a rig and idle with one.
        EXPECT_EQ(IsBusy(), waits) << action;
        Wait(1);
        EXPECT_FALSE(IsBusy()) << action;
    }
}

TEST_F(RenderActions, ChangeOneRenderersMaterial) {
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    // Wall has a single material, at index 0, so the indices 1 and -1 are out of range and must
    // change nothing. A transition of duration 0 writes its goal at once, while one of -1 leaves
    // the material red.
    const std::pair<const char*, Color> cases[] = {
        {"ActionChangeColor: {target: $wall, color: '#0000FF'}", blue},
        {"ActionChangeMaterial: {targetRenderer: $wall, material: materials/Blue}", blue},
        {"ActionChangeMaterial: {targetRenderer: $wall, material: materials/Blue, materialIndex: 1}", red},
        {"ActionChangeMaterial: {targetRenderer: $wall, material: materials/Blue, materialIndex: -1}", red},
        {R"(ActionMaterialTransitionValue: {targetObject: $wall, duration: 0, propertyName: _Color,
                                            propertyValueType: Color, color: '#0000FF'})",
         blue},
        {R"(ActionMaterialTransitionValue: {targetObject: $wall, duration: -1, propertyName: _Color,
                                            propertyValueType: Color, color: '#0000FF'})",
         red}};
    for (const auto& [action, color] : cases) {
        Perform(action);
        EXPECT_EQ(MaterialOf("Wall").MainColor(), color) << action;
        // Red in every case, including those that turn Wall blue, although Brick is its child and
        // uses the same material file.
        EXPECT_EQ(MaterialOf("Brick").MainColor(), red) << action;
    }

    Write("sprites/Dot", "Sprite: {svg: '<circle r=\"9\"/>'}");
    Perform("ActionChangeTexture: {target: $wall, texture: sprites/Dot}");
    EXPECT_EQ(Content::PathOf(MaterialOf("Wall").MainTexture()), "sprites/Dot");
}

TEST_F(RenderActions, ATransitionRisesEachFrameAndThenLetsGo) {
    Begin(
        "ActionMaterialTransitionValue: {targetObject: $wall, applyToChildObjects: true, propertyName: "
        "_Heat}");
    for (int frame = 0; frame < 20; ++frame) {
        const float before = MaterialOf("Brick").GetFloat("_Heat");
        Frames();
        // Brick is only reached through applyToChildObjects. Strictly greater on each of the 20
        // frames means that no frame may skip its step.
        EXPECT_GT(MaterialOf("Brick").GetFloat("_Heat"), before);
    }
    // Together with the 20 frames this takes the transition past its end, where the value stays at
    // 1 and the list is free.
    Wait(0.75);
    EXPECT_NEAR(MaterialOf("Wall").GetFloat("_Heat"), 1, 1e-3);
    EXPECT_FALSE(IsBusy());
}

TEST_F(RenderActions, TheAmbientColourReturnsWhenItsActionsGo) {
    Load("Trigger: {do: [ActionAmbientColor: {color: '#FF0000'}, ActionAmbientColor: {color: '#000000'}]}");
    // Both actions have run within the frame of Load, and the later one decides.
    EXPECT_EQ(Light::AmbientColor(), Color::Black());
    Destroy(Find("Script"));
    Frames();
    // White has to return, not the first action's red, which is what the second action found when
    // it ran.
    EXPECT_EQ(Light::AmbientColor(), Color::White());
}

}  // namespace
