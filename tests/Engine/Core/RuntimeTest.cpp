#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

std::vector<std::string> g_calls;

/// Acts in the update and the tasks that follow it, and leaves the other phases to the base.
template <char Name>
struct Acting final : System {
    void OnPhase(FramePhase phase) override {
        ++calls;
        if (phase == FramePhase::Update) {
            g_calls.push_back(fmt::format("{} update", Name));
        } else if (phase == FramePhase::Tasks) {
            g_calls.push_back(fmt::format("{} tasks", Name));
        } else {
            System::OnPhase(phase);
        }
    }

    int calls = 0;
};

/// Brings the second system into being in the middle of an update, and acts in every phase.
struct Maker final : System {
    void OnPhase(FramePhase phase) override {
        ++calls;
        if (phase == FramePhase::Update && calls > kPhases) {
            g_calls.emplace_back("maker update");
            Runtime::Get<Acting<'b'>>();
        }
    }

    static constexpr int kPhases = static_cast<int>(FramePhase::Destruction) + 1;
    int calls = 0;
};

class RuntimeTest : public EngineTest {
protected:
    RuntimeTest() { g_calls.clear(); }
};

TEST_F(RuntimeTest, SystemsActInTheOrderTheyWereMadeAndOnlyInThePhasesTheyKeep) {
    Maker& maker = Runtime::Get<Maker>();
    const Acting<'a'>& a = Runtime::Get<Acting<'a'>>();
    RunFrame();
    EXPECT_THAT(g_calls, ElementsAre("a update", "a tasks"));
    EXPECT_EQ(maker.calls, Maker::kPhases);

    // One made in the update takes part in it, after those that were there.
    g_calls.clear();
    RunFrame();
    EXPECT_THAT(g_calls, ElementsAre("maker update", "a update", "b update", "a tasks", "b tasks"));

    g_calls.clear();
    RunFrames(2);
    EXPECT_THAT(g_calls, ElementsAre("maker update", "a update", "b update", "a tasks", "b tasks", "maker update",
                                     "a update", "b update", "a tasks", "b tasks"));
    EXPECT_EQ(maker.calls, 4 * Maker::kPhases) << "a system that keeps every phase is called in each";
    EXPECT_EQ(a.calls, Maker::kPhases + 3 * 2) << "one that passed a phase on is not called in it again";
    // Made in the update of the second frame, it met each phase that it passes on once, by the end of the third.
    EXPECT_EQ(Runtime::Get<Acting<'b'>>().calls, Maker::kPhases + 2 * 2);
}

}  // namespace
}  // namespace Tandwick
