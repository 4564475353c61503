#include <set>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphIdleVariety.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/Scenes/Scenes.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

/// Long enough for a dozen of Glumph's idles.
constexpr float kLingerSeconds = 30;

/// The real menus, left alone for a while: what they draw at random for their looks must not move the draws that
/// place a level's content, or time spent in a menu would change the next level.
class MenuRandomnessTest : public GameSceneTest {
protected:
    template <class Controller>
    void Open(typename Controller::Settings settings = {}) {
        RunUntil([] { return !Scenes::IsSomeSceneCurrentlyLoading(); });
        Scenes::SwitchTo<Controller>(std::move(settings));
        ASSERT_TRUE(RunUntil([] {
            return SceneManager::Get().ActiveScene().Name() == Controller::kSceneName &&
                   !Scenes::IsSomeSceneCurrentlyLoading();
        }));
        RunSeconds(2);
    }

    /// The idle animations that the interface mascots played meanwhile.
    std::set<std::string> Linger() {
        std::set<std::string> idles;
        for (float seconds = 0; seconds < kLingerSeconds; seconds += 0.5f) {
            RunSeconds(0.5f);
            for (const Ref<GlumphIdleVariety>& mascot : SceneManager::Get().FindAll<GlumphIdleVariety>()) {
                const std::string_view playing = mascot->Object().Get<Skeleton>()->CurrentAnimation(0);
                if (mascot->IsIdleAnimation(playing)) {
                    idles.emplace(playing);
                }
            }
        }
        return idles;
    }

    void ExpectGameplayStreamUntouched(std::string_view screen) {
        const RandomGenerator gameplay = Random::Generator(RandomStream::Gameplay);
        const RandomGenerator cosmetic = Random::Generator(RandomStream::Cosmetic);
        const std::set<std::string> idles = Linger();
        EXPECT_EQ(Random::Generator(RandomStream::Gameplay), gameplay) << screen;
        EXPECT_NE(Random::Generator(RandomStream::Cosmetic), cosmetic) << screen;
        EXPECT_GE(idles.size(), 3u) << screen << ": Glumph varies his idles";
    }
};

TEST_F(MenuRandomnessTest, LingeringInAMenuLeavesTheGameplayDrawsAlone) {
    Open<MainMenuController>();
    ExpectGameplayStreamUntouched("main menu");
    Open<CalendarMenuController>();
    ExpectGameplayStreamUntouched("calendar");
    Open<CollectionMenuController>();
    ExpectGameplayStreamUntouched("collection");
}

}  // namespace
}  // namespace Tandwick
