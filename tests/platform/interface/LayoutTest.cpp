/*
 * Checks where rectangles end up, in whole screen pixels, and how texts fit into them. Show lays
 * the objects out on the canvas and runs frames, after which Box gives left, bottom, right and
 * top. Unless a test sets another size, the screen is 540 by 960.
 */
#include "InterfaceFixture.h"
#include "platform/interface/graphics/Text.h"

using InterfaceLayout = InterfaceFixture;

TEST_F(InterfaceLayout, ShortFormsPlaceRectangles) {
    // A margin list runs left, top, right, bottom: [10, 20, 30, 40] leaves 10 to 540 - 30 = 510
    // across and 40 to 960 - 20 = 940 upwards.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {"stretch", {0, 0, 540, 960}},
        {"[200, 60]", {170, 450, 370, 510}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 510, 940}},
        {"{anchor: top-right, at: [-16, -16], size: [100, 50]}", {424, 894, 524, 944}},
        {"{anchor: bottom-edge, height: 120, margin: 16, at: [0, 20]}", {16, 20, 524, 140}},
        {"{anchor: [0.5, 0.25], size: 80}", {230, 200, 310, 280}},
        {"{height: 40}", {0, 460, 540, 500}}};
    for (const auto& [rect, box] : cases) {
        Show("  - {name: A, rect: " + rect + "}");
        EXPECT_EQ(Box("A"), box) << rect;
    }
    EXPECT_THAT(ErrorOf([&] { Show("  - {name: A, rect: topp}"); }), HasSubstr("did you mean \"top\""));
}

TEST_F(InterfaceLayout, TheWholeDesignFitsEveryScreenShape) {
    // The smaller ratio wins. For 1080 by 2520 it is 1080 / 540 = 2, so the design is 1920 high
    // with (2520 - 1920) / 2 = 300 free below and above.
    const std::pair<glm::ivec2, std::array<int, 4>> cases[] = {{{1080, 2520}, {0, 300, 1080, 2220}},
                                                               {{360, 480}, {45, 0, 315, 480}}};
    Show("  - {name: Design, rect: [540, 960]}");
    for (const auto& [size, box] : cases) {
        Screen::SetSize(size);
        Frames();
        EXPECT_EQ(Box("Design"), box);
    }
}

TEST_F(InterfaceLayout, MovingOrReparentingTheObjectMovesItsAnchoredPosition) {
    Show(R"(
  - {name: Tray, rect: {anchor: bottom, size: [200, 100]}}
  - {name: Coin, template: templates/ui/Icon, rect: {anchor: top}, repeat: {count: 2, step: [50, 0, 0]}})");
    EXPECT_EQ(Get<RectTransform>("Coin 2")->AnchoredPosition(), Vec2(50, 0));
    Find("Coin 1")->SetPosition({100, 500, 0});
    // Keeps the place on screen, so the anchored position is worked out anew from the tray's top
    // middle (270, 100): (100 - 270, 500 - 100) = (-170, 400). With false, as for Coin 2, the
    // anchored (50, 0) stays and the coin moves.
    Find("Coin 1")->SetParent(Find("Tray"));
    Find("Coin 2")->SetParent(Find("Tray"), false);
    Frames();
    EXPECT_THAT(Box("Coin 1"), ElementsAre(78, 456, 122, 500));
    EXPECT_EQ(Get<RectTransform>("Coin 1")->AnchoredPosition(), Vec2(-170, 400));
    EXPECT_THAT(Box("Coin 2"), ElementsAre(298, 56, 342, 100));
}

TEST_F(InterfaceLayout, GroupsShareRoomAndWrapTheirContent) {
    Show(R"(
  - name: Column
    rect: {anchor: top-left, width: 300}
    components: [VerticalLayout: {padding: 10, spacing: 5, fitHeight: true}]
    children:
      - name: Row
        rect: {height: 40}
        components: [HorizontalLayout]
        children:
          - {name: Fixed, rect: [40, 20]}
          - {name: Rest, rect: stretch}
          - {name: Wished, components: [LayoutElement: {preferredWidth: 60}]}
      - {name: Hidden, rect: [9, 9], active: false}
      - name: Grid
        components: [GridLayout: {cellSize: [100, 30], spacing: [10, 10]}]
        children: [{name: Cell, rect: stretch, repeat: {count: 3}}])");
    // The hidden child takes no room: 10 + 40 + 5 + 70 + 10 = 135, and 960 - 135 = 825. The 70 are
    // two grid rows of 30 with a gap of 10, as a third cell does not fit into 280.
    EXPECT_THAT(Box("Column"), ElementsAre(0, 825, 300, 960));
    EXPECT_THAT(Box("Fixed"), ElementsAre(10, 920, 50, 940));
    // Rest gets what the others leave of the 280: 280 - 40 - 60 = 180.
    EXPECT_THAT(Box("Rest"), ElementsAre(50, 910, 230, 950));
    EXPECT_THAT(Box("Cell 2"), ElementsAre(155, 875, 255, 905));
    EXPECT_THAT(Box("Cell 3"), ElementsAre(45, 835, 145, 865));
}

TEST_F(InterfaceLayout, TextsWrapAndShrinkToStayInside) {
    Show("  - {name: Note, rect: [200, 70], components: [Text: {fontSize: 30}]}");
    const Ref<Text> note = Get<Text>("Note");
    // A text that can wrap into the height keeps size 30; a single long word or three forced
    // lines, 3 * 30 = 90 in a height of 70, have to shrink.
    const std::pair<std::string, bool> cases[] = {{"Hold", false},
                                                  {"Hold to spray the fire", false},
                                                  {"Feuerwehreinsatzleitung", true},
                                                  {"ボタンを長押しして火を消してください", true},
                                                  {"One\nTwo\nThree", true}};
    for (const auto& [text, shrinks] : cases) {
        note->text = text;
        EXPECT_EQ(note->FittedFontSize() < 30, shrinks) << text;
        EXPECT_LE(note->Extent().Width(), 201) << text;
        EXPECT_LE(note->Extent().Height(), 77) << text;
    }
}

TEST_F(InterfaceLayout, OnlyTextsThatCanBeReadAreListed) {
    // A alone can be read, and is listed without its tags. The others are faded, scaled to
    // nothing, above the screen, outside their mask or behind the image that comes after them.
    Show(R"(
  - {name: A, components: [Text: {text: "<b>1</b> < <color=#F00>2</color>", alignment: Top}]}
  - {name: B, components: [Text: {text: faded}, CanvasGroup: {alpha: 0}]}
  - {name: C, scale: 0, components: [Text: {text: shrunk}]}
  - {name: D, rect: {anchor: top, at: [0, 99], size: 50}, components: [Text: {text: outside}]}
  - name: E
    rect: [100, 100]
    components: [RectMask]
    children: [{name: F, rect: {size: 50, at: [0, 200]}, components: [Text: {text: masked}]}]
  - {name: G, components: [Text: {text: covered, alignment: Bottom}]}
  - {name: H, rect: {anchor: bottom-edge, height: 80}, components: [Image]})");
    EXPECT_EQ(Ask("texts"), R"(["1 < 2"])");
}
