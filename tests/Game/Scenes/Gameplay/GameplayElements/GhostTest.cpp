#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/Ghost.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

/// Plays a ghost's changes in a runtime that draws every frame or in one that draws only when asked, as the level
/// tool's, and notes where its clouds stand whenever a picture is drawn.
class GhostPlaythrough final : public LevelTest {
public:
    explicit GhostPlaythrough(bool drawsEveryFrame) : LevelTest({.drawsEveryFrame = drawsEveryFrame}) {}

    std::vector<float> looks;
    std::vector<int> options;

    void Play() {
        LoadObjects(R"({"template": "Elements/Candy", "position": [0, -4]},
                       {"template": "Elements/Ghost", "position": [3, 2]})");
        // It takes the bubble and jumps to it, turns into the hook and back into the ghost, then jumps again.
        for (int change = 0; change < 4; ++change) {
            Tap({3, 2});
            options.push_back(One<Ghost>().currentOption());
            for (int frame = 0; frame < 50; ++frame) {
                Step();
                if (frame % 12 == 5) {
                    Look();
                }
            }
        }
    }

private:
    void TestBody() override {}

    void Look() {
        if (!Runtime::Settings().drawsEveryFrame) {
            SceneManager::Get().PrepareDraw();
        }
        for (const Ref<SpriteRenderer>& cloud :
             Level().Object().FindInChildren("Clouds")->GetAllInChildren<SpriteRenderer>()) {
            const Vec2 place = cloud->Object().LocalPosition2D();
            looks.insert(looks.end(), {place.x, place.y, cloud->Object().LocalAngle()});
        }
    }
};

TEST(UndrawnGhostTest, CloudsDriftAsInARuntimeThatDrawsEveryFrame) {
    const auto play = [](bool drawsEveryFrame) {
        GhostPlaythrough playthrough(drawsEveryFrame);
        playthrough.Play();
        return std::pair(playthrough.options, playthrough.looks);
    };
    const auto drawn = play(true);
    const auto undrawn = play(false);
    EXPECT_THAT(drawn.first, testing::ElementsAre(1, 2, 0, 1));
    ASSERT_EQ(drawn.second.size(), 6u * 3u * 4u * 4u);
    EXPECT_GT(std::set(drawn.second.begin(), drawn.second.end()).size(), drawn.second.size() / 2) << "they drift";
    EXPECT_EQ(undrawn, drawn);
}

}  // namespace
}  // namespace Tandwick
