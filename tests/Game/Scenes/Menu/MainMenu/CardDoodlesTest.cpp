#include "Game/Scenes/Menu/MainMenu/LevelPreviewEffects.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using CardDoodlesTest = GameTest;

// The card's trimming is drawn again and again while the card is in focus, and holds still once it has left.
TEST_F(CardDoodlesTest, TheTrimmingWobblesOnlyWhileTheCardIsFocused) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}})");
    auto& card = Template<LevelPreviewEffects>("MainMenu/Card").Instantiate(canvas);
    SceneObject& trimming = *card.Object().FindInChildren("Trimming");
    RunSeconds(1);
    EXPECT_EQ(trimming.LocalRotation(), Quat(1, 0, 0, 0));

    card.OnElementFocused(true);
    std::set<float> poses;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrame();
        poses.insert(trimming.LocalScale().x);
    }
    EXPECT_GE(poses.size(), 3u);

    card.OnElementFocused(false);
    RunFrame();
    const Vec3 resting = trimming.LocalScale();
    RunSeconds(2);
    EXPECT_EQ(trimming.LocalScale(), resting);
}

}  // namespace
}  // namespace Tandwick
