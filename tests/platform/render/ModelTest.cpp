/*
 * Builds meshes, materials, cameras, lines and sprites from short descriptions and checks the
 * resulting data without comparing any picture. Mesh tests reduce a shape to its volume or its
 * bounds, which can be worked out by hand, and mistakes in a description are checked by the text
 * of the error they raise. Visibility is followed through a component that writes to the log,
 * which the test reads after each command. Content files have to be written before the scene or
 * the load that uses them.
 */
#include "platform/content/Copy.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "support/GameTest.h"

namespace {

// Compares by distance with a tolerance of 0.01, and prints the actual point when the match fails.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

/// Positive only if the mesh is wound to face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift by 5 makes holes show. A closed mesh has the same volume wherever the origin
        // lies, while for an open one the sum changes with the shift and misses the expected
        // figure.
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position + 5.0f; };
        // A triangle and the origin span a tetrahedron whose signed volume is this product over 6.
        // Faces turned away from the origin add and those turned towards it subtract, which leaves
        // the space enclosed.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

class Watcher final : public Component, public IVisibilityListener {
public:
    void WhenBecameVisible() override { Log::Info("visible"); }
    void WhenBecameInvisible() override { Log::Info("invisible"); }
};

using Models = GameTest;
using Renderers = GameTest;

TEST_F(Models, ShapesAreClosedAndOfTheirSize) {
    // Sizes are full widths, not radii. The capsule of width 2 and height 3 is a sphere of 4.19
    // and a cylinder of length 1 with 3.14, together 7.33. The prism's L has an area of 3 and a
    // thickness of 2. The last part is one cube, mirrored and then repeated twice, hence 4.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3], round: 0}", 6},
        {"{box: 2, round: 1, detail: 3}", 4.19f},
        {"{sphere: [2, 2, 4], detail: 3}", 8.38f},
        {"{cylinder: [2, 1], round: 0, detail: 3}", Pi},
        {"{cylinder: [2, 3], round: 0, taper: 0, detail: 3}", Pi},
        {"{cone: [2, 3], detail: 3}", Pi},
        {"{capsule: [2, 3], detail: 3}", 7.33f},
        {"{torus: [4, 1], detail: 3}", Pi * Pi},
        {"{prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], thickness: 2}", 6},
        {"{tube: [[0, 0, 0], [0, 50, 0]], thickness: 1}", 35.6f},
        {"{box: 1, round: 0, at: [2, 0, 0], mirror: x, repeat: {count: 2, step: [0, 2, 0]}}", 4}};
    for (const auto& [part, volume] : cases) {
        Start(fmt::format("[{{name: It, components: [MeshRenderer: [{}]]}}]", part));
        EXPECT_NEAR(VolumeOf(Get<MeshRenderer>("It")->model->GetMesh()), volume, volume * 0.02f) << part;
    }
}

TEST_F(Models, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {{"{box: 1, colour: 1}", "did you mean \"color\""},
                                                         {"{box: 1, sphere: 1}", "exactly one of"},
                                                         {"{box: [1, -1, 1]}", "not negative"},
                                                         {"{lathe: [[1, 1]]}", "at least 2 points"},
                                                         {"{box: 1, mirror: w}", "x, y or z"}};
    for (const auto& [part, problem] : cases) {
        EXPECT_THAT(ErrorOf([&] { Start(fmt::format("[{{components: [MeshRenderer: [{}]]}}]", part)); }),
                    AllOf(HasSubstr("Test.yaml:1"), HasSubstr(problem)));
    }
}

TEST_F(Models, PartsFollowBonesAndBlendShapes) {
    Start(R"(
- name: Body
  components:
    - SkinnedMeshRenderer:
        - {box: 1, at: [-1, 0, 0], bone: LeftHand, mirror: x, morph: {Reach: {at: [0, 0, 4]}}}
  children: [{name: LeftHand, position: [-2, 0, 0]}, {name: RightHand, position: [2, 0, 0]}])");
    const auto body = Get<SkinnedMeshRenderer>("Body");
    Find("RightHand")->SetLocalEulerAngles({0, 0, 90});
    body->SetBlendShapeWeight(body->model->BlendShapeIndex("Reach"), 50);
    // The part's place counts from its bone, so the left box is centred on x -3 and starts at
    // -3.5. Its mirrored twin follows RightHand, whose quarter turn carries the offset of 1 from x
    // to y, up to a top of 1.5. Half the blend weight moves both by 2 of the 4 along z.
    EXPECT_THAT(body->WorldBounds().Min(), IsAt(-3.5f, -0.5f, 1.5f));
    EXPECT_THAT(body->WorldBounds().Max(), IsAt(2.5f, 1.5f, 2.5f));
    EXPECT_THAT(ErrorOf([&] { body->SetBlendShapeWeight(1, 0); }), HasSubstr("no blend shape 1"));
}

TEST_F(Renderers, OwnMaterialsLeaveTheSharedOneAlone) {
    Write("materials/Red", "Material: {_Color: '#FF0000', _Fill: 2, unlit: true}");
    Start("[{name: A, components: [MeshRenderer: {materials: [materials/Red]}]}]");
    const auto original = Get<Renderer>("A");
    const Ref<Material> own = original->OwnMaterial();
    own->SetFloat("_Fill", 3);
    EXPECT_EQ(original->OwnMaterial(), own);
    EXPECT_TRUE(own->unlit);
    EXPECT_EQ(Content::Load<Material>("materials/Red")->GetFloat("_Fill"), 2);
    EXPECT_THAT(ErrorOf([&] { original->OwnMaterial(1); }), HasSubstr("no material 1"));

    // The copy must hold a material of its own with the changed value: once the first object is
    // gone, its material's Ref tests false, yet the copy still reads 3.
    const Ref<Renderer> copy = CopyOf(original);
    Destroy(original->Owner());
    Frames();
    EXPECT_FALSE(own);
    EXPECT_EQ(copy->materials[0]->GetFloat("_Fill"), 3);
}

TEST_F(Renderers, TellWhenTheyComeIntoViewWithoutAnyPicture) {
    types.Add<Watcher>("Watcher");
    Start(
        "[{components: [Camera]}, {name: It, position: [0, 0, -5], components: [MeshRenderer: [box: 1], "
        "Watcher]}]");
    // Sends the command, lets two frames pass and returns what was logged since the last call. An
    // empty text therefore means that the visibility did not change.
    const auto after = [&](const char* command) {
        Ask(command);
        Frames(2);
        return Said();
    };
    EXPECT_EQ(after("frames 1"), "");
    Find("It")->SetPosition({0, 0, 5});
    EXPECT_EQ(after("frames 1"), "visible");
    Camera::Main()->cullingMask = LayerMask::Of(Layer::UI);
    EXPECT_EQ(after("frames 1"), "invisible");
    Camera::Main()->cullingMask = {};
    EXPECT_EQ(after("frames 1"), "visible");
    EXPECT_EQ(after("call It MeshRenderer.enabled false"), "invisible");
}

TEST_F(Renderers, TrailsShrinkAndCurvesHoldStillWithoutRefresh) {
    Start(R"(
- {name: Tip, id: tip, components: [TrailRenderer: {time: 0.5}]}
- {name: Line, id: line, components: [CurvedLine: {controlPoints: [$line, $tip]}]})");
    Frames();
    Find("Tip")->SetPosition({3, 0, 0});
    Wait(0.25);
    // The trail keeps points for half a second. After 0.25 the starting point is still its oldest;
    // after 0.75 it has expired and just the present place is left.
    EXPECT_THAT(Get<PathRenderer>("Tip")->PathPoints().back(), IsAt(0, 0, 0));
    Wait(0.5);
    EXPECT_THAT(Get<PathRenderer>("Tip")->PathPoints().back(), IsAt(3, 0, 0));

    Get<CurvedLine>("Line")->autoRefresh = false;
    Find("Tip")->SetPosition({9, 0, 0});
    Frames();
    // With autoRefresh off the line keeps the end it had at x 3, although the control point has
    // moved on to 9.
    EXPECT_THAT(Get<PathRenderer>("Line")->PathPoints().back(), IsAt(3, 0, 0));
}

TEST_F(Renderers, CameraPointsAndRaysAgree) {
    Start("[{position: [1, 2, 3], rotation: [0, 90, 0], components: [Camera: {fieldOfView: 90}]}]");
    const Ref<Camera> camera = Camera::Main();
    // The camera looks along x. The point is 10 ahead and 10 up, which at a field of view of 90
    // degrees is the top edge: screen x is the middle, y counts upwards, and z is the distance
    // ahead.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 12, 3}), IsAt(270, 960, 10));
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreenPoint({9, 3, 2});
        EXPECT_GT(screen.x, 270);
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsAt(9, 3, 2));
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_THAT(ray.At(*ray.DistanceToPlane({9, 0, 0}, Axis::Right)), IsAt(9, 3, 2));
    }
}

TEST_F(Renderers, SpritesComeFromFilesAndAtlases) {
    content.Write("sprites/Flag.svg",
                  R"(<svg width="40" height="20"><rect width="40" height="10" fill="red"/></svg>)");
    content.Write("sprites/Broken.png", "nonsense");
    Write("sprites/Set", R"(SpriteAtlas: {sprites: {dot: '<circle cx="50" cy="50" r="9" fill="blue"/>'}})");
    Start();
    const auto flag = Content::Load<Sprite>("sprites/Flag");
    EXPECT_EQ(flag->Size(), Vec2(40, 20));
    // Row 0 is the bottom of the picture. The red half is at the top of the SVG, so row 5 is still
    // transparent and the fifth row from the top is red.
    EXPECT_EQ(flag->Pixels().At(5, 5)[3], 0);
    EXPECT_EQ(flag->Pixels().At(5, flag->Pixels().height - 5)[0], 255);

    const auto dot = Content::Load<Sprite>("sprites/Set/dot");
    EXPECT_EQ(dot->Pixels().At(dot->Pixels().width / 2, dot->Pixels().height / 2)[2], 255);
    EXPECT_EQ(Content::PathOf(dot), "sprites/Set/dot");

    // An unreadable picture still yields a sprite, one pixel wide, and the problem is logged
    // instead of thrown.
    EXPECT_EQ(Content::Load<Sprite>("sprites/Broken")->Pixels().width, 1);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("cannot be read")));
}

}  // namespace
