/*
 * Checks when a haptic effect reaches the motors, and how strongly. A fake device records the
 * knocks, the real manager stands between it and the effects, and IsFelt() plays one emphasis and
 * reports whether a knock came through.
 */
#include "Game/Haptic/DeviceHapticManager.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Haptic/HapticEmphasis.h"
#include "Platform/Haptics/IRumbleDevice.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

struct FakeMotors final : IRumbleDevice {
    bool IsAttached() override { return attached; }
    void Rumble(float low, float high, std::chrono::milliseconds) override { knocks.emplace_back(low, high); }

    bool attached = true;
    std::vector<Vec2> knocks;
};

class DeviceHapticManagerTest : public PlayerTest {
protected:
    DeviceHapticManagerTest() {
        // The fake is in place before the manager exists, and one frame runs so that the manager
        // has updated once before a test begins.
        Haptics::SetDevice(m_motors);
        Services::InstantiatePersistent<IHapticManager>("HapticManagerHolder");
        RunFrame();
    }

    bool IsFelt() {
        // Knocks from earlier plays are dropped, so the answer is about this one alone.
        m_motors->knocks.clear();
        HapticEmphasis().Play();
        return !m_motors->knocks.empty();
    }

    std::shared_ptr<FakeMotors> m_motors = std::make_shared<FakeMotors>();
};

TEST_F(DeviceHapticManagerTest, NeedsBothTheOptionAndADevice) {
    auto& haptics = Services::Get<IHapticManager>();
    EXPECT_TRUE(IsFelt());
    haptics.SetHapticsEnabled(false);
    EXPECT_FALSE(IsFelt());

    // The option is changed behind the manager's back, and the event makes it take the new value.
    Controller().GetOptions().hapticsDisabled = false;
    EventBus::Post(OnPlayerStateChanged{});
    EXPECT_TRUE(IsFelt());

    m_motors->attached = false;
    haptics.SetHapticsEnabled(true);
    // The option stays on without a device; just the knock is missing.
    EXPECT_TRUE(haptics.hapticsEnabled());
    EXPECT_FALSE(IsFelt());
}

TEST_F(DeviceHapticManagerTest, AControllerPluggedInLaterIsFeltAtOnce) {
    m_motors->attached = false;
    EventBus::Post(OnPlayerStateChanged{});
    m_motors->attached = true;
    EXPECT_FALSE(IsFelt());
    RunFrame();
    EXPECT_TRUE(IsFelt());

    Services::Get<IHapticManager>().SetHapticsEnabled(false);
    RunFrame();
    EXPECT_FALSE(IsFelt());
}

TEST_F(DeviceHapticManagerTest, AFeedbackKnockIsSharedBetweenTheMotorsByItsFrequency) {
    Spawn(R"({"FeedbackPlayer": {"effects": [{"type": "Haptic", "amplitude": 0.5, "frequency": 0.75}]}})")
        .Get<FeedbackPlayer>()
        ->Play();
    // The frequency is the high motor's share: 0.5 * 0.75 = 0.375, leaving 0.125 for the low one.
    EXPECT_THAT(m_motors->knocks, testing::ElementsAre(Vec2(0.125f, 0.375f)));
}

}  // namespace
}  // namespace Tandwick
