#include "Game/Scenes/Menu/MainMenu/SynchronizeTimeButtonHandler.h"
#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

class SynchronizeTimeButtonTest : public GameTest {
protected:
    SynchronizeTimeButtonTest() { ProtectedTimeHelpers::SetNewProtectedTime<UnprotectedTime>(); }

    int Press() {
        const std::vector<OnProtectedTimeChanged>& announced = Collect<OnProtectedTimeChanged>();
        m_button.OnSynchronizeTimeButtonPressed();
        RunFrame();
        return static_cast<int>(announced.size());
    }

    SynchronizeTimeButtonHandler& m_button =
        *Spawn(R"({"SynchronizeTimeButtonHandler": {}})").Get<SynchronizeTimeButtonHandler>();
};

// The boards and friends are forgotten only where they run, so the button works on a start-up without them.
TEST_F(SynchronizeTimeButtonTest, AsksForTheTimeOnceInFiveSecondsWithoutTheBoards) {
    EXPECT_EQ(Press(), 1);
    RunSeconds(4.8f);
    EXPECT_EQ(Press(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Press(), 1);
}

}  // namespace
}  // namespace Tandwick
