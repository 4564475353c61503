/*
 * Checks that Services finds a service under the type it was registered for, through replacement,
 * scene changes, destruction and a relaunch.
 */
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

struct IBell {
    virtual ~IBell() = default;
    int pitch = 0;
};

struct Handbell final : IBell {};
struct Doorbell final : Component, IBell {};

using ServicesTest = EngineTest;

TEST_F(ServicesTest, AServiceIsFoundUnderItsKeyOnlyUntilItIsReplacedOrRemoved) {
    EXPECT_THROW(Services::Get<IBell>(), std::logic_error);

    Services::Emplace<IBell, Handbell>().pitch = 1;
    // Replaces the first bell, as a key holds one service.
    Services::Emplace<IBell, Handbell>().pitch = 2;
    EXPECT_EQ(Services::Get<IBell>().pitch, 2);
    EXPECT_FALSE(Services::Has<Handbell>());

    Services::Remove<IBell>();
    EXPECT_EQ(Services::TryGet<IBell>(), nullptr);
}

TEST_F(ServicesTest, AComponentOutlastsScenesAndIsAbsentOnceDestroyed) {
    Doorbell& bell = Services::AddPersistent<IBell, Doorbell>();
    SceneManager::Get().LoadAsync("Tests/Blank");
    RunFrame();
    ASSERT_EQ(Services::TryGet<IBell>(), &bell);

    bell.Object().Destroy();
    // The bell must be absent at once and not just after the next frame.
    EXPECT_FALSE(Services::Has<IBell>());
    RunFrame();
    EXPECT_FALSE(Services::Has<IBell>());
}

TEST_F(ServicesTest, ADyingServiceStillFindsTheEarlierOnes) {
    struct Ringer {
        ~Ringer() { Log::Info("bell there: {}", Services::Has<IBell>()); }
    };
    Services::Emplace<IBell, Handbell>();
    // Added after the bell, so it has to be destroyed before it; in the other order its destructor
    // would log false.
    Services::Emplace<Ringer>();

    Relaunch();

    EXPECT_TRUE(Logged("bell there: true"));
}

}  // namespace
}  // namespace Tandwick
