/*
 * Draws images with fills, groups and masks, and reduces each picture to four digits that show
 * which quarters are lit and how brightly. Each case is a piece of JSON for one object, placed on
 * a canvas of its own.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Graphics/Graphics.h"
#include "Support/Fingers.h"

namespace Tandwick {
namespace {

using ImageTest = WithFingers<>;

/// Draws an object, 200 units square, in the middle of a black screen. Gives a digit for each quarter, row by row from
/// the top left: its brightness in quarters.
std::string Quarters(SceneObject& canvas) {
    const Bitmap picture = Graphics::Capture();
    // The canvas goes once the picture is taken, so the next case starts on an empty screen. The
    // caller's reference is of no use after this.
    canvas.Destroy();
    std::string digits;
    for (const Vec2i& offset : {Vec2i(-50, 50), Vec2i(50, 50), Vec2i(-50, -50), Vec2i(50, -50)}) {
        // Samples the centre of each quarter, with y counting upwards. A red value of 0.5 gives
        // the digit 2.
        digits += std::to_string(RoundToInt(4 * picture.GetPixel(540 + offset.x, 1170 + offset.y).r));
    }
    return digits;
}

TEST_F(ImageTest, FillsGroupsAndMasksShowTheRightParts) {
    // A radial fill runs clockwise from the top, so 0.75 leaves the top left dark. Nested groups
    // multiply, 0.5 * 0.5 = 0.25, hence the digit 1, and a canvas that sorts on its own still
    // fades with its group. In the last case the half-filled mask keeps the left and the child
    // covers the top, so only the top left remains.
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"("Image": {"type": "Filled", "fillAmount": 0.5})", "4040"},
        {R"("Image": {"type": "Filled", "fillMethod": "Vertical", "fillReversed": true, "fillAmount": 0.5})", "4400"},
        {R"("Image": {"type": "Filled", "fillMethod": "Radial", "fillAmount": 0.75})", "0444"},
        {R"("Image": {"type": "Filled", "fillMethod": "Radial", "fillAmount": 0.25, "fillReversed": true, "fillStartAngle": 180})",
         "0004"},
        {R"("Image": {"type": "Filled", "fillMethod": "Radial", "fillAmount": 0})", "0000"},
        {R"("CanvasGroup": {"alpha": 0.5}, "children": [{"rect": "stretch", "Image": {}, "CanvasGroup": {"alpha": 0.5}}])",
         "1111"},
        {R"("CanvasGroup": {"alpha": 0.5}, "children": [{"rect": "stretch", "Image": {}, "Canvas": {"overrideSorting": true}}])",
         "2222"},
        {R"("children": [{"rect": "top-left", "RectMask": {}, "children": [{"rect": {"size": 900}, "Image": {}}]},
                         {"rect": "bottom-right", "Image": {}}])",
         "4004"},
        {R"("Image": {"type": "Filled", "fillAmount": 0.5}, "GraphicMask": {"showGraphic": false},
            "children": [{"rect": "stretch-top", "Image": {}}])",
         "4000"},
    };
    for (const auto& [object, expected] : cases) {
        SceneObject& canvas =
            Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{{"rect": {{"size": 200}}, {}}}]}})", object));
        EXPECT_EQ(Quarters(canvas), expected) << object;
    }
}

}  // namespace
}  // namespace Tandwick
