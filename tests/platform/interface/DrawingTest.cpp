/*
 * Renders interface objects and checks the pixels of the picture taken. A test hands components to
 * RedQuarters, which shows them over black and returns four marks, x for red and a dot for
 * anything else.
 */
#include "InterfaceFixture.h"
#include "platform/render/Picture.h"

class InterfaceDrawing : public InterfaceFixture {
protected:
    /// Shows a 200 unit square with these components, and answers which of its quarters are red: clockwise
    /// from the top right.
    std::string RedQuarters(const std::string& components, const std::string& children = "[]") {
        Show(
            fmt::format("  - {{name: Back, components: [Image: {{color: '#000'}}]}}\n"
                        "  - {{name: Square, rect: [200, 200], components: [{}], children: {}}}",
                        components, children));
        const Bitmap picture = Picture::Take();
        std::string quarters;
        // These points lie 60 pixels beside and 40 above or below the centre (270, 480), with y
        // counted upwards.
        for (const auto& [x, y] : {std::pair(330, 520), {330, 440}, {210, 440}, {210, 520}})
            quarters += picture.At(x, y)[0] > 200 && picture.At(x, y)[1] < 50 ? 'x' : '.';
        return quarters;
    }
};

TEST_F(InterfaceDrawing, FillsCoverTheRightPart) {
    const std::pair<std::string, std::string> cases[] = {
        {"fillAmount: 0.5", "..xx"},
        {"fillAmount: 0.5, fillMethod: Vertical, fillOrigin: 1", "x..x"},
        {"fillAmount: 0.75, fillMethod: Radial360, fillOrigin: 2, radius: 30", "xxx."},
        {"fillAmount: 0.25, fillMethod: Radial360, fillClockwise: false", ".x.."},
        {"fillAmount: 0.5, fillMethod: Radial180, fillOrigin: 1", "x..x"},
        {"fillAmount: 0.3, fillMethod: Radial90", "...x"}};
    for (const auto& [fields, quarters] : cases)
        EXPECT_EQ(RedQuarters("Image: {color: '#F00', " + fields + "}"), quarters) << fields;
    EXPECT_EQ(RedQuarters("RadialFill: {progress: 0.25, progressColor: '#F00', thickness: 40}"), "x...");
}

TEST_F(InterfaceDrawing, MasksGroupsAndOrderDecideWhatShows) {
    const std::string red = "{name: Red, rect: [400, 400], components: [Image: {color: '#F00'}]}";
    EXPECT_EQ(
        RedQuarters("", "[{name: M, rect: {anchor: [0, 0, 0.5, 0.5]}, components: [RectMask], children: [" +
                            red + "]}]"),
        "..x.");
    // At alpha 0.3 red over black is about 77, below the limit of 200.
    EXPECT_EQ(RedQuarters("CanvasGroup: {alpha: 0.3}", "[" + red + "]"), "....");
    EXPECT_EQ(RedQuarters("Canvas: {sortingOrder: -1}", "[" + red + "]"), "....");
    EXPECT_EQ(RedQuarters("Canvas", "[" + red + "]"), "xxxx");
    EXPECT_EQ(RedQuarters("Text: {text: ■, color: '#F00', fontSize: 180}"), "xxxx");
}
