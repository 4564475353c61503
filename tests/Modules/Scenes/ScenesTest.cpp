/*
 * Checks the queue through which Scenes opens screens. The controllers below differ in the static
 * members that Scenes reads from them; a test requests some, lets frames pass with Settle and
 * looks at which controllers can then be found. The visit number travels in the settings and tells
 * which request a screen came from, with 0 for a screen that was given none.
 */
#include "Modules/Scenes/SceneController.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

struct VisitSettings : SceneSettings {
    int visit = 0;
};

template <class Controller>
struct TestScreen : SceneController<Controller, VisitSettings> {};

struct HallScreen final : TestScreen<HallScreen> {
    static constexpr std::string_view kSceneName = "Tests/Hall";
    static constexpr bool kIsStartUp = true;
};

struct GardenScreen final : TestScreen<GardenScreen> {
    static constexpr std::string_view kSceneName = "Tests/Garden";
};

struct NoteScreen final : TestScreen<NoteScreen> {
    static constexpr std::string_view kSceneName = "Tests/Note";
};

struct AlarmScreen final : TestScreen<AlarmScreen> {
    static constexpr std::string_view kSceneName = "Tests/Alarm";
    // Puts the alarm ahead of NoteScreen, which keeps the default priority.
    static constexpr int kPopupPriority = 1;
};

struct BenchScreen final : TestScreen<BenchScreen> {
    static constexpr std::string_view kSceneName = "Tests/Bench";
    static std::vector<std::string_view> PopupLocations() { return {GardenScreen::kSceneName}; }
};

// Needs no registration below, because a controller with an empty scene name is refused before a
// scene is loaded.
struct NamelessScreen final : TestScreen<NamelessScreen> {
    static constexpr std::string_view kSceneName = "";
};

REGISTER_COMPONENT(HallScreen);
REGISTER_COMPONENT(GardenScreen);
REGISTER_COMPONENT(NoteScreen);
REGISTER_COMPONENT(AlarmScreen);
REGISTER_COMPONENT(BenchScreen);

class ScenesTest : public EngineTest {
protected:
    template <class Controller>
    static Ref<Controller> Open() {
        return SceneManager::Get().FindFirst<Controller>();
    }

    // Five frames are enough for the queued loads of these tests to finish.
    void Settle() { RunFrames(5); }
};

TEST_F(ScenesTest, AHeldSwitchWaitsAndRefusesItsTwin) {
    Scenes::SetAllowSceneActivation(false);
    Scenes::SwitchTo<HallScreen>({.visit = 1});
    // Refused while the first request is still waiting, so visit 2 is lost and 1 is shown.
    Scenes::SwitchTo<HallScreen>({.visit = 2});
    Settle();
    EXPECT_TRUE(Logged("Trying to load the same scene twice: 'Tests/Hall'"));
    EXPECT_TRUE(Scenes::IsSomeSceneCurrentlyLoading());
    EXPECT_FALSE(Open<HallScreen>());

    Scenes::SetAllowSceneActivation(true);
    Settle();
    EXPECT_EQ(Open<HallScreen>()->settings().visit, 1);
    EXPECT_FALSE(Open<HallScreen>()->isPopup());
    EXPECT_TRUE(Scenes::NothingToShow());

    // The open Hall is no longer in the queue, so it may be requested again and comes back with
    // the new settings.
    Scenes::SwitchTo<HallScreen>({.visit = 3});
    Settle();
    EXPECT_EQ(Open<HallScreen>()->settings().visit, 3);
}

TEST_F(ScenesTest, AControllerWithoutASceneNameIsRefused) {
    Scenes::OpenPopup<NamelessScreen>();
    Scenes::SwitchTo<NamelessScreen>();
    Settle();
    EXPECT_EQ(CountLogged("[Scenes] Scene controller 'NamelessScreen' doesn't specify scene name!"), 2);
    EXPECT_TRUE(Scenes::NothingToShow());
}

TEST_F(ScenesTest, FullScreensGoFirstThenPopupsOneAtATimeByPriorityAndAge) {
    Scenes::SwitchTo<HallScreen>();
    Scenes::OpenPopup<NoteScreen>({.visit = 1});
    Scenes::OpenPopup<NoteScreen>({.visit = 2});
    Scenes::OpenPopup<AlarmScreen>();
    // Requested last, the garden still passes the popups, since full screens are loaded first.
    // Among the popups the alarm then wins by priority.
    Scenes::SwitchTo<GardenScreen>();
    Settle();
    ASSERT_TRUE(Open<GardenScreen>() && Open<AlarmScreen>());
    EXPECT_TRUE(Open<AlarmScreen>()->isPopup());
    EXPECT_FALSE(Open<NoteScreen>());

    Open<AlarmScreen>()->UnloadScene();
    // Notes have equal priority, so the older comes first, and the next one appears once it is
    // unloaded.
    for (const int visit : {1, 2}) {
        Settle();
        EXPECT_EQ(Open<NoteScreen>()->settings().visit, visit);
        Open<NoteScreen>()->UnloadScene();
    }
}

TEST_F(ScenesTest, APopupWaitsForItsLocation) {
    Scenes::SwitchTo<HallScreen>();
    Scenes::OpenPopup<BenchScreen>();
    Scenes::OpenAdditive<NoteScreen>();
    Settle();
    // The waiting bench does not hold up the additive note requested after it.
    EXPECT_TRUE(Open<HallScreen>() && Open<NoteScreen>());
    EXPECT_FALSE(Open<BenchScreen>());

    Scenes::SwitchTo<GardenScreen>();
    Settle();
    EXPECT_TRUE(Open<BenchScreen>());
}

TEST_F(ScenesTest, OnlyAStartUpSceneLoadsQuietlyOutsideTheQueue) {
    // Loading through SceneManager bypasses the queue, so there are no settings to hand over. The
    // start-up scene takes defaults silently; the garden takes them too but logs both problems.
    SceneManager::Get().LoadAsync("Tests/Hall");
    Settle();
    EXPECT_EQ(Open<HallScreen>()->settings().visit, 0);
    EXPECT_FALSE(Logged("HallScreen"));

    SceneManager::Get().LoadAsync("Tests/Garden");
    Settle();
    EXPECT_EQ(Open<GardenScreen>()->settings().visit, 0);
    EXPECT_TRUE(Logged("GardenScreen' was not found in the scenes queue"));
    EXPECT_TRUE(Logged("GardenScreen' were not set"));
}

TEST_F(ScenesTest, ASceneWithoutItsControllerIsReportedAndBlocksNoOther) {
    // The second argument replaces the scene name, so a scene without a HallScreen is loaded.
    Scenes::SwitchTo<HallScreen>({}, "Tests/Blank");
    Scenes::SwitchTo<GardenScreen>();
    Settle();

    EXPECT_TRUE(Logged("HallScreen' was already loaded but was not deleted from the queue"));
    EXPECT_TRUE(Open<GardenScreen>());
}

}  // namespace
}  // namespace Tandwick
