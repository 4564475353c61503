/*
 * Bakes small SVG drawings with the real baker and checks the result as the engine loads and draws
 * it. Each test writes its art with WriteSvg, runs Bake, and then reads sprites through Asset or
 * takes a picture with Photograph. The engine finds the baked files because the fixture adds the
 * temporary assets folder to its resource folders. Tests of texture memory compare the figures of
 * the last frame, so the order of pictures and readings matters there.
 */
#include <fmt/format.h>

#include "Engine/Core/Screen.h"
#include "Engine/Data/Files.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A base class rather than a member, because bases are constructed in order: the folder must exist
// before its path is passed to EngineTest, and it is removed only after EngineTest is destroyed.
struct BakeFolder {
    TemporaryFolder folder;
};

/// Runs the real baker on art of its own, and looks at the result through the engine.
class BakeArtTest : private BakeFolder, public EngineTest {
protected:
    // The camera shows 20 units above and below its centre, so 40 units fill 40 pixels: one unit
    // is one pixel, and the world's origin lies at pixel (20, 20), with y upwards. The pixel
    // positions in the tests rely on this.
    BakeArtTest() : EngineTest({.extraResourceFolders = {folder.Path() / "assets"}}) {
        Screen::SetSize({40, 40});
        Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 20}})");
    }

    fs::path Path(std::string_view path) const { return folder.Path() / path; }

    void WriteSvg(std::string_view name, std::string_view attributes, std::string_view body = "") const {
        WriteFile(Path(fmt::format("data/art/{}.svg", name)),
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    /// Returns what the baker printed.
    std::string Bake(bool succeeds = true) const {
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("tandwick-bake");
        // Running inside the temporary folder keeps the cache, the output and the log of each test
        // apart from those of others. The cache lies beside assets, so a test can delete one and
        // keep the other.
        const std::string command = fmt::format("cd '{}' && TANDWICK_BAKE_CACHE=cache '{}' data assets >log 2>&1",
                                                folder.Path().string(), baker.string());
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(std::system(command.c_str()) == 0, succeeds);
        return ReadFile(Path("log"));
    }

    static Bitmap Photograph(std::string_view sprite, float scale = 1) {
        SceneObject& object =
            Spawn(fmt::format(R"({{"scale": {}, "SpriteRenderer": {{"sprite": "{}"}}}})", scale, sprite));
        Bitmap picture = Graphics::Capture();
        // Without this the sprite would still be in the next picture, and its texture still in
        // use.
        object.Destroy();
        return picture;
    }
};

TEST_F(BakeArtTest, ASpriteKeepsItsMetadataColoursAndWayUp) {
    WriteSvg("Test/Flag", R"(viewBox="0 0 20 10" data-ppu="1" data-pivot="0 1" data-border="1 2 3 4" data-scale="2")",
             R"(<path d="M0 0h20v5H0z" fill="#f00"/><path d="M0 5h10v5H0z" fill="#00f" opacity=".5"/>)");
    WriteSvg("Test/Stripes", R"(width="8" height="8" data-tile="")");
    Bake();

    const Asset<Sprite> flag("Test/Flag");
    // The pivot "0 1" is the top left corner, so the sprite reaches 20 units right and 10 down
    // from the origin. The data-scale of 2 does not change its size in units.
    EXPECT_EQ(flag->Bounds(), (Rect{{0, -10}, {20, 0}}));
    EXPECT_EQ(flag->border.bottom, 2);
    EXPECT_TRUE(Asset<Sprite>("Test/Stripes")->texture->GetSettings().repeats);
    const Bitmap picture = Photograph("Test/Flag");
    // Pixel (35, 18) is 15 right of the origin and 2 below it, in the red upper half. Pixel (25,
    // 12) is in the half-transparent blue, which gives 0x80 over black, and (35, 12) is where
    // nothing is drawn.
    EXPECT_THAT(picture.GetPixel(35, 18), IsColor("#ff0000"));
    EXPECT_THAT(picture.GetPixel(25, 12), IsColor("#000080"));
    EXPECT_THAT(picture.GetPixel(35, 12), IsColor("#000000"));
    EXPECT_THROW(Asset<Sprite>("Test/Flags").Get(), DataError);
}

TEST_F(BakeArtTest, TheSymbolsOfASheetShareAnAtlasWithoutBleeding) {
    WriteSvg("Test/Tiles", R"(data-sheet="" data-ppu="1" fill="#0f0")", R"(
        <defs><rect id="tile" x="-40" y="-40" width="80" height="80"/></defs>
        <symbol id="Green" viewBox="-40 -40 80 80"><use href="#tile"/></symbol>
        <symbol id="Red" viewBox="-40 -40 80 80"><use href="#tile" fill="#f00"/></symbol>
        <symbol id="Blue" viewBox="-40 -40 80 80"><use href="#tile" fill="#00f"/></symbol>)");
    Bake();

    EXPECT_EQ(Asset<Sprite>("Test/Tiles/Green")->texture, Asset<Sprite>("Test/Tiles/Red")->texture);
    for (const auto& [name, color] : {std::pair("Test/Tiles/Green", "#00ff00"), {"Test/Tiles/Red", "#ff0000"}}) {
        // The 80 units shrink to 8 pixels, 16 to 23 each way, so the two pixels checked are
        // opposite corners, where a neighbour's colour would show first.
        const Bitmap tiny = Photograph(name, 0.1f);
        EXPECT_THAT(tiny.GetPixel(16, 16), IsColor(color));
        EXPECT_THAT(tiny.GetPixel(23, 23), IsColor(color));
    }
}

TEST_F(BakeArtTest, TexturesOverTheBudgetLeaveTheDeviceAndComeBack) {
    // Two folders, because sprites of one folder can share a page, and then both skies would be a
    // single texture.
    for (const char* season : {"Summer/Sky", "Winter/Sky"}) {
        WriteSvg(season, R"(viewBox="0 0 100 100")", R"(<rect width="100" height="100" fill="#00f"/>)");
    }
    Bake();
    Graphics::GetSettings().textureBudget = 0;
    Photograph("Summer/Sky");
    const std::size_t oneSky = Graphics::LastFrame().textureBytes;
    Photograph("Winter/Sky");
    // With a budget of nothing, only the texture in the current picture may stay, so the second
    // sky takes the place of the first.
    EXPECT_EQ(Graphics::LastFrame().textureBytes, oneSky);
    EXPECT_EQ(Graphics::LastFrame().peakTextureBytes, oneSky) << "the summer sky made room before the winter one came";
    EXPECT_THAT(Photograph("Summer/Sky", 10).GetPixel(20, 20), IsColor("#0000ff"));
}

TEST_F(BakeArtTest, ASmallScreenLeavesTheLargestLevelsOnTheDisk) {
    WriteSvg("Test/Halves", R"(viewBox="0 0 32 32" data-ppu="1")",
             R"(<rect width="16" height="32" fill="#f00"/><rect x="16" width="16" height="32" fill="#00f"/>)");
    Bake();
    Graphics::Capture();
    // Taken with no sprite in the scene, so that subtracting it leaves the bytes of the sprite's
    // texture alone.
    const std::size_t screenBytes = Graphics::LastFrame().textureBytes;
    /// Returns the bytes of the sprite's texture.
    const auto expectHalves = [screenBytes](const Bitmap& picture) {
        EXPECT_THAT(picture.GetPixel(10, 20), IsColor("#ff0000"));
        EXPECT_THAT(picture.GetPixel(30, 20), IsColor("#0000ff"));
        return Graphics::LastFrame().textureBytes - screenBytes;
    };
    const std::size_t allLevels = expectHalves(Photograph("Test/Halves"));

    Graphics::GetSettings().fullDetailScreen = Vec2(160, 160);  // four times the screen each way: two levels fewer
    // Each level has a quarter of the pixels of the one before, so without the two largest about a
    // sixteenth of the bytes remains. The factor 12 leaves room for the rounding of small levels.
    EXPECT_LT(expectHalves(Photograph("Test/Halves")) * 12, allLevels);

    Graphics::GetSettings().fullDetailScreen = Vec2(60, 60);
    EXPECT_EQ(expectHalves(Photograph("Test/Halves")), allLevels) << "the screen is over half of it: all levels";
}

TEST_F(BakeArtTest, OnlyWhatChangedIsBakedAgain) {
    WriteSvg("Changed/A", R"(viewBox="0 0 8 8")");
    WriteSvg("Kept/A", R"(viewBox="0 0 8 8")");
    WriteSvg("Removed/A", R"(viewBox="0 0 8 8")");
    Bake();
    EXPECT_EQ(Bake(), "");

    WriteSvg("Changed/A", R"(viewBox="0 0 9 8")");
    fs::remove_all(Path("data/art/Removed"));
    // The whole log is compared, so this also shows that Kept was not baked again. The name
    // printed is that of the folder's job.
    EXPECT_EQ(Bake(), "Baking Changed\n");
    EXPECT_FALSE(Sprite::Exists("Removed/A"));

    fs::remove_all(Path("assets"));
    EXPECT_EQ(Bake(), "") << "the cache has it all";
    // The width of 9 shows that the cache gave back the newer drawing, not the first one, which
    // was 8 wide.
    EXPECT_EQ(Asset<Sprite>("Changed/A")->size.x, 9);
}

TEST_F(BakeArtTest, BadArtFailsWithItsFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "needs a viewBox"},
        {R"(viewBox="0 0 8 8" data-pivot="1")", "must be 2 number"},
        {R"(viewBox="0 0 8 8" data-pivto="1 1")", "unknown attribute data-pivto"},
        {R"(viewBox="0 0 8 8" data-border="5 0 5 0")", "larger than the sprite"},
        {R"(viewBox="0 0 9000 8")", "a side must be"},
        {R"(viewBox="0 0 8 8"><g)", "line 1"},
    };
    for (const auto& [attributes, problem] : cases) {
        WriteSvg("Test/Bad", attributes);
        EXPECT_THAT(Bake(false), testing::AllOf(HasSubstr("Test/Bad.svg"), HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace Tandwick
