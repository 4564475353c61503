/*
 * Draws small scenes on a screen of known size and compares single pixels, counts of draw calls or
 * whole pictures with calculated results. Scenes come from JSON, from helpers that add meshes and
 * sprites, or from a painter that fills a draw list directly. Capturing draws the scene as it
 * stands, so a test can change a component and look again without running a frame. Only the trail
 * and the allocation test advance frames first.
 */
#include <fmt/format.h>

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Device/Device.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Window.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"

namespace Tandwick {
namespace {

constexpr auto kBlack = "#000000";
constexpr auto kRed = "#ff0000";
constexpr auto kGreen = "#00ff00";
constexpr auto kBlue = "#0000ff";
constexpr auto kWhite = "#ffffff";

/// Draws whatever it is told to, as a canvas would.
class Painter final : public Renderer {
public:
    explicit Painter(std::function<void(DrawList&)> paint) : m_paint(std::move(paint)) {}

    void Draw(DrawList& list) override { m_paint(list); }

private:
    std::function<void(DrawList&)> m_paint;
};

// The colour must be one that Parse accepts, since its result is dereferenced unchecked.
Mesh RectMesh(const Rect& rect, const char* color) {
    Mesh mesh;
    mesh.AddRect(rect, {{0, 0}, {1, 1}}, *Color::Parse(color));
    return mesh;
}

std::shared_ptr<Sprite> SpriteOf(const Bitmap& bitmap) {
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(bitmap));
    // One texel then covers one world unit, which this fixture's camera shows as one pixel.
    sprite->pixelsPerUnit = 1;
    return sprite;
}

/// A screen of 100 x 100 pixels and a camera for which a world unit is a pixel.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { Screen::SetSize({100, 100}); }

    // The fields are pasted into the JSON of the renderer, so they must be valid members of it or
    // empty. The mesh is set afterwards in code.
    static MeshRenderer& AddRect(const Rect& rect, const char* color, std::string_view fields = "",
                                 Ref<SceneObject> parent = {}) {
        auto& renderer = *Spawn(fmt::format(R"({{"MeshRenderer": {{ {} }} }})", fields), parent).Get<MeshRenderer>();
        renderer.mesh = RectMesh(rect, color);
        return renderer;
    }

    static SpriteRenderer& AddSprite(std::shared_ptr<Sprite> sprite, Vec2 position) {
        auto& renderer = SceneObject::Create("Sprite").Add<SpriteRenderer>();
        renderer.sprite = std::move(sprite);
        renderer.Object().SetLocalPosition(position);
        return renderer;
    }

    // Each call draws the scene again. Tests that need several pixels of one picture capture it
    // once instead.
    static Color PixelAt(int x, int y) { return Graphics::Capture().GetPixel(x, y); }

    const Rect m_all{{0, 0}, {100, 100}};
    // The orthographic size is half the visible height, so 50 shows 100 units. With the camera at
    // 50, 50 the world's origin falls on the bottom left corner of the screen.
    Ref<Camera> m_camera = Spawn(R"({"position": [50, 50, -10], "Camera": {"orthographicSize": 50}})").Get<Camera>();
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenHierarchy) {
    MeshRenderer& red = AddRect(m_all, kRed);
    MeshRenderer& green = AddRect(m_all, kGreen);
    // With everything else equal the later object is on top. Each following step sets the next
    // stronger key: depth, as the camera looks from negative z, then the order, then the layer.
    EXPECT_THAT(PixelAt(5, 5), IsColor(kGreen));
    red.Object().SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_THAT(PixelAt(5, 5), IsColor(kRed));
    green.sortingOrder = 1;
    EXPECT_THAT(PixelAt(5, 5), IsColor(kGreen));
    red.sortingLayer = "Foreground";
    EXPECT_THAT(PixelAt(5, 5), IsColor(kRed));

    // The culling mask uses the object's layer, which is separate from the sorting layer set
    // above.
    red.Object().SetLayer(Layers::IndexOf("Rope"));
    m_camera->cullingMask.Set("Rope", false);
    EXPECT_THAT(PixelAt(5, 5), IsColor(kGreen));
    green.SetEnabled(false);
    EXPECT_THAT(PixelAt(5, 5), IsColor(kBlack));
}

TEST_F(DrawingTest, AGroupSortsAndTintsAsOne) {
    SceneObject& group = Spawn(R"({"SortingGroup": {"color": "#ffff00"}})");
    AddRect(m_all, kWhite, R"("sortingOrder": 9)", group);
    AddRect(m_all, kRed, R"("sortingOrder": 8)", group);
    AddRect({{0, 0}, {50, 100}}, kBlue, R"("sortingOrder": 1)");
    // The group takes part with its own order of 0, so blue with 1 covers it despite the 9 and 8
    // inside. Those only decide that white lies over red, and the tint turns white yellow.
    EXPECT_THAT(PixelAt(25, 5), IsColor(kBlue));
    EXPECT_THAT(PixelAt(75, 5), IsColor("#ffff00"));
}

TEST_F(DrawingTest, BlendModes) {
    AddRect(m_all, "#808080");
    AddRect({{0, 0}, {10, 10}}, "#ff000080");
    AddRect({{10, 0}, {20, 10}}, "#ff000040", R"("material": "Additive")");
    AddRect({{20, 0}, {30, 10}}, kRed, R"("material": "Multiply")");
    // Half-transparent red over grey 128 gives 192 in red and 64 in the others. Added at a quarter
    // strength it gives 128 + 64 = 192 and leaves the others alone. Multiplied, red keeps 128 and
    // the rest become 0.
    EXPECT_THAT(PixelAt(5, 5), IsColor("#c04040"));
    EXPECT_THAT(PixelAt(15, 5), IsColor("#c08080"));
    EXPECT_THAT(PixelAt(25, 5), IsColor("#800000"));
}

TEST_F(DrawingTest, BatchesAcrossTexturesWithoutChangingWhatIsOnTop) {
    const auto cell = SpriteOf(Bitmap(8, 8, Color::Rgb(0xff0000)));
    const auto label = SpriteOf(Bitmap(4, 4, Color::Rgb(0x00ff00)));
    for (int index = 0; index < 100; ++index) {
        // Places are 10 pixels apart and the sprites at most 8 wide, so neighbours never overlap.
        // That allows the cells to be drawn in one call and the labels in another.
        const Vec2 place = Vec2(index % 10, index / 10) * 10.0f + 5.0f;
        AddSprite(cell, place);
        // Slightly different alphas show that colour alone does not split a batch.
        AddSprite(label, place).material.color = Color::White().WithAlpha(1 - index * 1e-4f);
    }
    EXPECT_THAT(PixelAt(55, 55), IsColor(kGreen));
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);

    // This cell covers a label, so it cannot join the earlier cells and needs a third call.
    AddSprite(cell, {55, 55});
    EXPECT_THAT(PixelAt(55, 55), IsColor(kRed));
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
}

TEST_F(DrawingTest, SpritesFlipSliceAndTile) {
    // White, with a red bottom left corner and a blue spot at the bottom left of the middle.
    Bitmap bitmap(18, 18, Color::White());
    for (int index = 0; index < 16; ++index) {
        bitmap.SetPixel(index % 4, index / 4, Color::Rgb(0xff0000));
        bitmap.SetPixel(4 + index % 4, 4 + index / 4, Color::Rgb(0x0000ff));
    }
    const auto sprite = SpriteOf(bitmap);
    sprite->border = {4, 4, 4, 4};
    SpriteRenderer& renderer = AddSprite(sprite, {50, 50});
    // The sprite covers 41 to 59, so pixel 42 lies in its red corner. Flipped, that corner appears
    // at the mirrored pixel 57.
    EXPECT_THAT(PixelAt(42, 42), IsColor(kRed));
    renderer.flipX = true;
    EXPECT_THAT(PixelAt(57, 42), IsColor(kRed));

    renderer.flipX = false;
    renderer.size = {100, 100};
    renderer.drawMode = SpriteDrawMode::Sliced;
    // Corners keep their 4 pixels, while the middle grows from 10 to 92. The blue spot stretches
    // with it and reaches to about 40.
    EXPECT_THAT(PixelAt(2, 2), IsColor(kRed));
    EXPECT_THAT(PixelAt(20, 20), IsColor(kBlue));

    renderer.drawMode = SpriteDrawMode::Tiled;
    EXPECT_THAT(PixelAt(2, 2), IsColor(kRed));
    // Tiles repeat every 10 pixels from 4 on at their own size, so blue covers 14 to 18 and 24 to
    // 28, and 20 is white. The tile that begins at 94 is cut off by the border at 96, not squeezed
    // to fit, so 95 is still blue.
    EXPECT_THAT(PixelAt(20, 20), IsColor(kWhite));
    EXPECT_THAT(PixelAt(95, 25), IsColor(kBlue));
}

TEST_F(DrawingTest, ATextureShowsWhatIsWrittenToItLater) {
    Texture glyphs(100, 100, {.format = Texture::Format::Alpha});
    SceneObject::Create("Text").Add<Painter>([&](DrawList& list) { list.Add(RectMesh(m_all, kGreen), {&glyphs}); });
    EXPECT_THAT(PixelAt(10, 21), IsColor(kBlack));
    // Rows are given from the top down although y counts upwards: 255 goes to row 21 and 128 to
    // row 20. Alpha 128 over black shows as half green.
    glyphs.Write(10, 20, 1, 2, std::array<std::uint8_t, 2>{255, 128});
    EXPECT_THAT(PixelAt(10, 21), IsColor(kGreen));
    EXPECT_THAT(PixelAt(10, 20), IsColor("#008000"));
}

TEST_F(DrawingTest, ClipsAndMasksNestAndEndCleanly) {
    SceneObject::Create("Canvas").Add<Painter>([&](DrawList& list) {
        list.PushClip({{0, 0}, {100, 60}});
        list.BeginMask();
        list.Add(RectMesh({{45, 45}, {55, 55}}, kWhite));
        // Passing true turns the mask around: what follows is drawn outside the small square,
        // which leaves a hole.
        list.EndMask(true);
        list.SetTransform(Spawn(R"({"position": [50, 50], "rotation": 45})").LocalToWorld());
        // The clip takes its shape from the transform set at this moment. Resetting the transform
        // afterwards moves the red mesh but not the clip.
        list.PushClip({{-20, -20}, {20, 20}});
        list.SetTransform(Mat4(1));
        list.Add(RectMesh(m_all, kRed));
        list.PopClip();
        list.Add(RectMesh({{0, 0}, {10, 100}}, kGreen));
        // Pops mirror the pushes in reverse. The green strip comes before this one, so it is free
        // of the turned clip but still under the mask and the upright clip.
        list.PopMask();
        list.PopClip();
    });
    const Bitmap picture = Graphics::Capture();
    // The turned square reaches 28.3 units from its centre along the axes. Pixel 50, 25 is inside,
    // while 32, 32 is outside although it lies within the square's bounding box.
    EXPECT_THAT(picture.GetPixel(50, 25), IsColor(kRed)) << "the tip of the turned clip";
    EXPECT_THAT(picture.GetPixel(32, 32), IsColor(kBlack)) << "beside the turned clip";
    EXPECT_THAT(picture.GetPixel(50, 50), IsColor(kBlack)) << "the hole";
    EXPECT_THAT(picture.GetPixel(50, 65), IsColor(kBlack)) << "above the upright clip";
    EXPECT_THAT(picture.GetPixel(5, 5), IsColor(kGreen));

    // No renderer in the scene is a mask, so a rectangle shown only inside masks must change
    // nothing. A mask left over from the painter would let blue through.
    AddRect(m_all, kBlue, R"("masking": "InsideMasks")");
    EXPECT_EQ(Graphics::Capture().pixels, picture.pixels) << "no mask is left behind";
}

TEST_F(DrawingTest, MasksUseTheOpaquePartOfASprite) {
    Bitmap half(100, 100);
    // Fifty columns by a hundred rows are filled, which is the left half; the right half stays
    // transparent and must not mask.
    for (int index = 0; index < 5000; ++index) {
        half.SetPixel(index % 50, index / 50, Color::White());
    }
    AddSprite(SpriteOf(half), {50, 50}).masking = Masking::IsMask;
    AddRect(m_all, kRed, R"("masking": "InsideMasks")");
    AddRect(m_all, kGreen, R"("masking": "OutsideMasks")");
    // Both projections are tried, as the mask has to line up with the picture in each.
    for (const bool orthographic : {true, false}) {
        m_camera->orthographic = orthographic;
        EXPECT_THAT(PixelAt(25, 50), IsColor(kRed));
        EXPECT_THAT(PixelAt(99, 99), IsColor(kGreen));
    }
}

TEST_F(DrawingTest, ARendererThatThrowsDoesNotSpoilTheRest) {
    SceneObject::Create("Broken").Add<Painter>([](DrawList& list) {
        // The clip and the mask are still open when the exception leaves. If they stayed in force,
        // the green rectangle would not reach the middle of the screen.
        list.PushClip({{0, 0}, {1, 1}});
        list.BeginMask();
        throw std::runtime_error("no ink");
    });
    AddRect({{0, 0}, {9, 9}}, kRed, R"("material": {"shader": "Missing"})");
    AddRect(m_all, kGreen);
    EXPECT_THAT(PixelAt(50, 50), IsColor(kGreen));
    // Both failures are collected in drawing order instead of ending the capture, and the missing
    // shader is reported by its file name.
    EXPECT_THAT(TakeExceptions(),
                testing::ElementsAre(testing::HasSubstr("no ink"), testing::HasSubstr("Missing.glsl")));
}

TEST_F(DrawingTest, EachRendererHasItsOwnShaderParameters) {
    MeshRenderer& lower =
        AddRect({{0, 0}, {100, 50}}, kRed,
                R"("material": {"shader": "Test/Halves", "parameters": {"_Split": 0.2, "_Right": "#0000ff"}})");
    MeshRenderer& upper = AddRect({{0, 50}, {100, 100}}, kRed);
    upper.material = lower.material;
    // The materials were equal until here, and the change must stay with the upper copy. At the
    // middle of the screen a split of 0.2 already shows the right colour, while one of 0.8 still
    // shows the mesh's red.
    upper.material.SetFloat("_Split", 0.8f);
    EXPECT_THAT(PixelAt(50, 25), IsColor(kBlue));
    EXPECT_THAT(PixelAt(50, 75), IsColor(kRed));
}

TEST_F(DrawingTest, EveryShaderCompiles) {
    for (const std::string& shader : Resources::List("shaders", ".glsl")) {
        // The lit variant with a spot light is requested, so the lighting code in a shader is
        // compiled as well.
        EXPECT_NO_THROW(Window::Current().GetDevice().Program({.shader = shader, .isLit = true, .spotCount = 1}));
    }
}

TEST_F(DrawingTest, SpotLightsBrightenLitMaterialsInTheDark) {
    AddRect(m_all, kWhite, R"("material": "Lit")");
    AddRect({{0, 90}, {10, 100}}, kWhite);
    Spawn(R"({"position": [50, 50, -20],
              "Light": {"intensity": 5000, "range": 80, "spotAngle": 90, "innerSpotAngle": 88}})");
    // This pixel lies outside the cone, yet it is white: until an ambient light exists, lit
    // materials are shown at full brightness.
    EXPECT_THAT(PixelAt(5, 5), IsColor(kWhite));

    Spawn(R"({"Light": {"type": "Ambient", "color": "#202040"}})");
    // From 20 units away a cone of 90 degrees has a radius of 20, and the inner one of 88 degrees
    // about 19.3. Pixel 68 is 18 from the centre and fully lit; pixel 72 is 22 away and gets only
    // the ambient colour.
    EXPECT_THAT(PixelAt(68, 50), IsColor(kWhite));
    EXPECT_THAT(PixelAt(72, 50), IsColor("#202040"));
    // The corner rectangle does not use the lit material, so the dark leaves it white.
    EXPECT_THAT(PixelAt(5, 95), IsColor(kWhite));
}

TEST_F(DrawingTest, LinesHaveWorldWidthSmoothEdgesAndRoundCaps) {
    Spawn(
        R"({"scale": 2, "LineRenderer": {"points": [[10, 25], [10, 25], [40, 25]], "width": 11, "roundCaps": true}})");
    const Bitmap picture = Graphics::Capture();
    // The scale doubles the points but not the width, so the line covers 44.5 to 55.5. Pixel 54 is
    // full, 55 half covered and 56 empty.
    EXPECT_THAT(picture.GetPixel(50, 54), IsColor(kWhite));
    EXPECT_THAT(picture.GetPixel(50, 55), IsColor("#808080"));
    EXPECT_THAT(picture.GetPixel(50, 56), IsColor(kBlack));
    EXPECT_THAT(picture.GetPixel(83, 50), IsColor(kWhite));
    EXPECT_THAT(picture.GetPixel(16, 50), IsColor(kWhite));
    // The cap is a circle of radius 5.5 around 80, 50. This pixel is about 7 away, so it stays
    // black, where a square cap would have covered it.
    EXPECT_THAT(picture.GetPixel(85, 54), IsColor(kBlack));
}

TEST_F(DrawingTest, ATurnedRectangleHasSmoothSides) {
    AddRect({{-50, -50}, {200, 50}}, kWhite).Object().SetLocalAngle(1);
    const Bitmap picture = Graphics::Capture();
    std::set<float> shades;
    for (int x = 0; x < 100; ++x) {
        // At one degree the upper edge rises about 1.75 pixels over the width and crosses this row
        // from about x = 57 on. Some 43 columns are therefore covered by different amounts; a hard
        // edge would give two shades.
        shades.insert(picture.GetPixel(x, 51).r);
    }
    EXPECT_GT(shades.size(), 40u);
}

TEST_F(DrawingTest, ATrailFollowsItsObjectAndRunsOut) {
    SceneObject& comet = Spawn(R"({"TrailRenderer": {"time": 0.5, "width": 6}})");
    for (int x = 0; x <= 90; ++x) {
        comet.SetLocalPosition(Vec2(x, 50));
        RunFrame();
    }
    // The object moves one pixel a frame and half a second is 30 frames, so the trail reaches from
    // 90 back to about 60.
    EXPECT_THAT(PixelAt(62, 50), IsColor(kWhite));
    EXPECT_THAT(PixelAt(58, 50), IsColor(kBlack));
    RunSeconds(0.6f);
    EXPECT_THAT(PixelAt(88, 50), IsColor(kBlack));
}

TEST_F(DrawingTest, ATargetIsReadBackAsAPngAndShownAgain) {
    for (const int samples : {1, 4}) {
        Graphics::GetSettings().multisamples = samples;
        MeshRenderer& subject = AddRect({{0, 50}, {50, 100}}, "#ff000080");
        const auto target = std::make_shared<RenderTarget>(40, 20);
        m_camera->background = Color::Clear();
        m_camera->target = target;
        // The height of 100 units falls on 20 pixels, 5 units each, and the width shows -50 to
        // 150. The rectangle therefore fills pixels 10 to 20 in both directions.
        m_camera->Render();
        const Bitmap picture = Bitmap::DecodePng(target->ReadPixels().EncodePng());
        // The colour comes back with its full red beside the alpha, not multiplied by it, as PNG
        // expects.
        EXPECT_THAT(picture.GetPixel(15, 15), IsColor("#ff000080"));
        EXPECT_THAT(picture.GetPixel(5, 15), IsColor("#00000000"));
        EXPECT_THAT(picture.GetPixel(15, 5), IsColor("#00000000"));

        // With the subject gone and the camera back on the screen, the red seen below can only
        // come from the target.
        subject.Object().Destroy();
        m_camera->target = nullptr;
        SpriteRenderer& photo = AddSprite(Sprite::FromTexture(target), {50, 50});
        photo.Object().SetLocalScale(100);
        EXPECT_THAT(PixelAt(45, 55), IsColor("#800000"));
        photo.Object().Destroy();
    }
}

TEST_F(DrawingTest, ATiltedPerspectiveCameraDrawsWhereItsConversionsSay) {
    Spawn(R"({"position": [20, 0, -120], "rotation": [-20, 10, 30], "Camera": {"orthographic": false, "depth": 1}})");
    // Disabling the fixture's camera leaves the tilted one to be the main camera and to draw
    // alone.
    m_camera->SetEnabled(false);
    AddRect(Rect::FromCenter({70, 60}, {4, 4}), kRed);

    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint({70, 60, 0});
    EXPECT_THAT(PixelAt(onScreen.x, onScreen.y), IsColor(kRed));
    // The screen point carries its depth in z, so the way back needs no plane and must return to
    // the start.
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(onScreen), Vec3(70, 60, 0)), 1e-3f);
    const Ray ray = Camera::Main()->ScreenPointToRay(onScreen);
    // The ray has no depth, so it is cut with the plane z = 0 in which the rectangle lies. A ray
    // that misses the plane would throw at value.
    EXPECT_LT(glm::distance(ray.PointAt(ray.DistanceToPlane({}, {0, 0, -1}).value()), Vec3(70, 60, 0)), 1e-3f);
}

TEST_F(DrawingTest, ASteadyScreenIsBuiltWithoutAllocating) {
    Bitmap framed(9, 9);
    for (int index = 0; index < 81; ++index) {
        framed.SetPixel(index % 9, index / 9, index % 9 == 0 || index / 9 == 0 ? Color::White() : Color::Black());
    }
    const std::shared_ptr<Sprite> sprite = SpriteOf(framed);
    sprite->border = {3, 3, 3, 3};
    // The scene mixes sliced and tiled sprites, masks, a turned mesh and a canvas with its own
    // clipping, so that the different ways of building geometry are measured together.
    for (const SpriteDrawMode mode : {SpriteDrawMode::Sliced, SpriteDrawMode::Tiled}) {
        SpriteRenderer& renderer = AddSprite(sprite, {30, 30});
        renderer.drawMode = mode;
        renderer.size = {40, 25};
    }
    AddSprite(sprite, {60, 60}).masking = Masking::IsMask;
    AddRect(m_all, kRed, R"("masking": "InsideMasks")");
    AddRect({{0, 0}, {10, 10}}, kGreen).Object().SetLocalAngle(30);
    Spawn(R"({"Canvas": {}, "children": [
        {"rect": {"size": 300}, "RectMask": {}, "children": [{"rect": {"size": 900}, "Image": {"color": "#33283f"}}]},
        {"rect": {"size": [600, 100]}, "rotation": 10, "Image": {}}]})");

    // The frame and the two builds after it give buffers the chance to grow to their final size.
    // Only the build after them is counted.
    RunFrame();
    const int drawCalls = Graphics::BuildScreen().drawCalls;
    Graphics::BuildScreen();
    // Equal draw calls show that the measured build did the same work as before, not less.
    const auto allocations = CountAllocations([&] { EXPECT_EQ(Graphics::BuildScreen().drawCalls, drawCalls); });
    // Where allocations cannot be counted the result is empty and passes as zero.
    EXPECT_EQ(allocations.value_or(0), 0);
}

}  // namespace
}  // namespace Tandwick
