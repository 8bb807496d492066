/*
 * Renders small scenes off screen and reads single pixels back to check materials, layers, light
 * and draw counts. One helper starts a scene seen by a fixed orthographic camera, another takes a
 * fresh picture for every point asked about, and a third turns the colour into three digits so
 * that small differences do not matter. Changes made to objects or settings between two reads
 * therefore show in the next one.
 */
#include "platform/render/Light.h"
#include "platform/render/Picture.h"
#include "platform/render/Quality.h"
#include "platform/render/renderers/Renderer.h"
#include "playtest/Folders.h"
#include "support/GameTest.h"

namespace {

/// A square view of -2 to 2 along +z, against black.
class Pictures : public GameTest {
protected:
    void Show(const std::string& objects) {
        options.width = options.height = 64;
        Write("sprites/Halves", R"(Sprite: '<rect width="100" height="50" fill="#F00"/>
            <rect y="50" width="100" height="50" fill="#0F0"/>')");
        Start(R"(
- position: [0, 0, -10]
  components: [Camera: {orthographic: true, orthographicSize: 2, skyTop: "#000", skyBottom: "#000"}]
)" + objects);
    }

    static Color At(Vec2 point) {
        // The view is 4 units wide on 64 pixels, so a unit is 16 pixels and the origin falls on
        // pixel 32. Points have to stay at or above -2 and below 2, or the pixel lies outside the
        // picture.
        const glm::ivec2 pixel = (point + 2.0f) * 16.0f;
        const Bitmap picture = Picture::Take();
        const uint8_t* bytes = picture.At(pixel.x, pixel.y);
        return Color{float(bytes[0]), float(bytes[1]), float(bytes[2]), 255} * (1 / 255.0f);
    }

    /// One hexadecimal digit for each of red, green and blue.
    static std::string Roughly(Vec2 point) {
        // Full brightness gives 15.4, cut to F, and about half gives 7.7, cut to 7. The extra 0.4
        // keeps a value just under full from dropping to E.
        const Color color = At(point) * 15.4f;
        return fmt::format("{:X}{:X}{:X}", int(color.r), int(color.g), int(color.b));
    }
};

TEST_F(Pictures, MaterialPropertiesShow) {
    // The box covers -1 to 1, so x 1.25 is background unless an outline of 0.5 reaches it. The
    // texture is red above and green below; an offset of 0.5 brings the green half to the upper
    // point. Half-transparent white over black reads 777.
    const std::tuple<const char*, Vec2, const char*> cases[] = {
        {"", {0, 0.5}, "FFF"},
        {"", {1.25, 0}, "000"},
        {"_Color: '#00F'", {0, 0}, "00F"},
        {"_Color: '#FFFFFF80'", {0, 0}, "777"},
        {"_MainTex: sprites/Halves", {0, 0.5}, "F00"},
        {"_MainTex: sprites/Halves, _MainTex_ST: [1, 1, 0, 0.5]", {0, 0.5}, "0F0"},
        {"_Color: '#000', _EmissionMap: sprites/Halves", {0, -0.5}, "0F0"},
        {"_OutlineWidth: 0.5, _OutlineColor: '#FF0'", {1.25, 0}, "FF0"},
        {"_Dissolve: 0.5", {0, 0.8}, "000"},
        {"_Dissolve: 0.5", {0, -0.8}, "FFF"},
        {"_WobbleX: 0.3", {0.8, 1.2}, "FFF"},
        {"_WobbleX: 0.3", {-0.8, 0.8}, "000"}};
    for (const auto& [properties, point, color] : cases) {
        Show(
            fmt::format("- components: [MeshRenderer: {{model: [box: 2], materials: [{{unlit: true, {}}}]}}]",
                        properties));
        EXPECT_EQ(Roughly(point), color) << properties;
    }
}

TEST_F(Pictures, ABlockChangesOnlyItsSlot) {
    Show(
        "- {name: It, components: [MeshRenderer: [{box: 1, glow: 1}, {box: 1, at: [1, 0, 0], glow: 1, slot: "
        "1}]]}");
    MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 0, 0});
    Get<Renderer>("It")->SetPropertyBlock(block, 1);
    block.SetColor("_Color", {0, 0, 1});
    // The same block, now blue, is set for the whole renderer. Slot 1 must stay red, so its
    // earlier block kept the old colour and goes before the general one.
    Get<Renderer>("It")->SetPropertyBlock(block);
    EXPECT_EQ(Roughly({0, 0}), "00F");
    EXPECT_EQ(Roughly({1, 0}), "F00");
}

TEST_F(Pictures, LaterCamerasDrawTheirLayersOnTop) {
    Show(R"(
- components: [MeshRenderer: [{box: 3, color: "#F00", glow: 1}]]
- {position: [0, 0, 50], layer: Map, scale: [-1, 1, 1], components: [MeshRenderer: [{quad: 1, color: "#0F0", glow: 1}]]}
- components: [Camera: {depth: 1, drawsSky: false, cullingMask: [Map], orthographic: true, orthographicSize: 2, haze: [0, 0]}])");
    // The green quad stands at z 50, far behind the red box, and shows because the camera of depth
    // 1 draws later and does not paint a sky over the first picture. Its negative scale also
    // checks that a mirrored mesh is not culled.
    EXPECT_EQ(Roughly({0, 0}), "0F0");
    EXPECT_EQ(Roughly({1, 0}), "F00");
}

TEST_F(Pictures, LightsAndShadowsFallWhereTheyShould) {
    Show(R"(
- {rotation: [0, 45, 0], components: [Light]}
- {name: Spot, active: false, position: [0, 1, -2], components: [Light: {type: Spot, color: "#F00"}]}
- components: [MeshRenderer: [{quad: 4, color: "#888"}, {box: 0.6, at: [-1, -1, -2]}]])");
    const Color sunlit = At({1, 1});
    for (const int level : {2, 1, 0}) {
        Quality::SetLevel(level);
        // The light travels at 45 degrees towards positive x and z, so the box at x -1 and 2 in
        // front of the wall throws its shadow at x 1. At level 0 the shadow has to be gone, while
        // the lit point keeps exactly the same colour.
        EXPECT_EQ(At({1, -1}).r < sunlit.r - 0.08f, level > 0) << level;
        EXPECT_EQ(At({1, 1}), sunlit) << level;
    }
    Find("Spot")->SetActive(true);
    EXPECT_GT(At({0, 1}).r, sunlit.r + 0.1f);
    EXPECT_EQ(At({1, 1}), sunlit);
    Light::SetAmbientColor(Color::Black());
    EXPECT_LT(At({1, 1}).b, sunlit.b - 0.1f);
}

TEST_F(Pictures, EqualModelsAreOneDrawCall) {
    Show(R"(
- {repeat: {count: 50, step: [0.01, 0, 0]}, components: [MeshRenderer: {model: [{box: 1, round: 0}], tint: [=i / 50, 0, 0]}]}
- {position: [90, 0, 0], components: [MeshRenderer: [sphere: 1]]})");
    Picture::Take();
    // The sky is the other.
    EXPECT_THAT(Ask("stats"), HasSubstr(R"("drawCalls":2,"triangles":601)"));
}

TEST_F(Pictures, TheStreetStaysWithinItsDrawCalls) {
    options.contentFolders.push_back(TestContentFolder());
    StartIn("Street");
    Wait(2);
    Ask(fmt::format("shot {}", (data.path / "street.png").string()));
    // A nearly empty picture would compress to a much smaller file, so the size guards against a
    // low draw count that comes from drawing nothing.
    EXPECT_GT(std::filesystem::file_size(data.path / "street.png"), 50'000u);
    EXPECT_LE(Picture::LastCost().drawCalls, 100);
}

}  // namespace
