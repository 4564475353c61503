/*
 * Checks the order in which the scene manager calls updates and draw preparations. Ordered
 * components log each call, the fixture's log listener collects those lines, and the tests compare
 * the collected lines with the expected sequence. Said() empties the collection as it returns it,
 * so each comparison covers just what happened since the last one. The last fixture uses a runtime
 * that doesn't draw every frame, where preparations come only when PrepareDraw is called.
 */
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

/// Says its updates and draw preparations, in the place that its data gives it.
class Ordered final : public Component {
public:
    int order = 0;

private:
    int UpdateOrder() const override { return order; }
    void OnUpdate() override { Log::Info("{} update", Object().Name()); }
    void OnPrepareDraw() override { Log::Info("{} prepare", Object().Name()); }

    COMPONENT(Ordered, Component, (order))
};

REGISTER_COMPONENT(Ordered);

class SceneManagerTest : public EngineTest {
protected:
    explicit SceneManagerTest(RuntimeSettings settings = {}) : EngineTest(std::move(settings)) {}

    static Ref<SceneObject> SpawnOrdered(std::string_view name, int order) {
        // Doubled braces stand for single ones in the format: "A" and 1 give {"name": "A",
        // "Ordered": {"order": 1}}.
        return Spawn(fmt::format(R"({{"name": "{}", "Ordered": {{"order": {}}}}})", name, order));
    }

    std::vector<std::string> Said() { return std::exchange(m_said, {}); }

private:
    std::vector<std::string> m_said;
    // Declared after m_said, so it is destroyed first and the listener can't write to a list that
    // is gone.
    Subscription m_listening = Log::OnWrite().Connect([this](LogLevel, std::string_view line) {
        if (line.ends_with("update") || line.ends_with("prepare")) {
            m_said.emplace_back(line);
        }
    });
};

TEST_F(SceneManagerTest, UpdatesGoByOrderAndThenByWhenTheyWereEnabled) {
    SpawnOrdered("A", 1);
    const Ref<SceneObject> b = SpawnOrdered("B", 0);
    SpawnOrdered("C", -1);
    RunFrame();
    EXPECT_THAT(Said(), ElementsAre("C update", "B update", "A update", "C prepare", "B prepare", "A prepare"));

    // Out of order among themselves, before some that are there and after all of them.
    SpawnOrdered("D", 0);
    SpawnOrdered("E", -1);
    SpawnOrdered("F", 2);
    // Enabling B anew counts as joining anew: it falls behind D, which shares its order 0, but
    // stays before A with order 1.
    b->Get<Ordered>()->SetEnabled(false);
    b->Get<Ordered>()->SetEnabled(true);
    RunFrame();
    EXPECT_THAT(Said(), ElementsAre("C update", "E update", "D update", "B update", "A update", "F update", "C prepare",
                                    "E prepare", "D prepare", "B prepare", "A prepare", "F prepare"));
}

TEST_F(SceneManagerTest, UpdatesOfManyOrdersJoiningAtOnceGoByOrderAndThenByWhenTheyWereEnabled) {
    // Twenty orders, each twice, the second time among others.
    std::vector<std::pair<int, std::string>> expected;
    for (int each = 0; each < 40; ++each) {
        // 7 and 20 share no factor, so 20 steps in a row reach all the orders from -10 to 9, well
        // mixed: 0, 1, 2, 3 give -10, -3, 4, -9. Object 20 gets -10 again, like object 0.
        const int order = (each * 7) % 20 - 10;
        SpawnOrdered(fmt::format("{}", each), order);
        expected.emplace_back(order, fmt::format("{} update", each));
    }
    // The sort must be stable, because objects of equal order are expected in the order they were
    // spawned.
    std::ranges::stable_sort(expected, {}, &std::pair<int, std::string>::first);
    RunFrame();
    std::vector<std::string> updates = Said();
    std::erase_if(updates, [](const std::string& line) { return line.ends_with("prepare"); });
    const auto names = std::views::values(expected);
    EXPECT_EQ(updates, std::vector<std::string>(names.begin(), names.end()));
}

TEST_F(SceneManagerTest, UpdatesEnabledDuringTheUpdatesWaitForTheNextFrameAndTakeTheirPlaceByOrder) {
    SpawnOrdered("A", 0);
    const Ref<SceneObject> b = SpawnOrdered("B", 0);
    RunFrame();
    Said();

    // From B's update, with orders that no other has yet: one before it, one after, and one of its own order.
    const Subscription spawning = Log::OnWrite().Connect([](LogLevel, std::string_view line) {
        if (line == "B update") {
            SpawnOrdered("Early", -5);
            SpawnOrdered("Late", 5);
            SpawnOrdered("Equal", 0);
        }
    });
    RunFrame();
    std::vector<std::string> updates = Said();
    std::erase_if(updates, [](const std::string& line) { return line.ends_with("prepare"); });
    EXPECT_THAT(updates, ElementsAre("A update", "B update"));
    // Without this, B's next update would spawn the three a second time.
    b->Destroy();
    RunFrame();
    updates = Said();
    std::erase_if(updates, [](const std::string& line) { return line.ends_with("prepare"); });
    EXPECT_THAT(updates, ElementsAre("Early update", "A update", "Equal update", "Late update"));
}

class UndrawnSceneManagerTest : public SceneManagerTest {
protected:
    UndrawnSceneManagerTest() : SceneManagerTest({.drawsEveryFrame = false}) {}
};

TEST_F(UndrawnSceneManagerTest, DrawPreparationsWaitForAPictureAndComeOnceEachInOrder) {
    const Ref<SceneObject> a = SpawnOrdered("A", 0);
    std::vector<Ref<SceneObject>> gone;
    for (int i = 0; i < 8; ++i) {
        gone.push_back(SpawnOrdered("Gone", 0));
    }
    RunFrame();
    for (const Ref<SceneObject>& each : gone) {
        each->Destroy();
    }
    // A joins again five times with no picture in between, and eight others have come and gone.
    // The next picture must still prepare A once and the destroyed ones not at all.
    for (int i = 0; i < 5; ++i) {
        a->Get<Ordered>()->SetEnabled(false);
        RunFrame();
        a->Get<Ordered>()->SetEnabled(true);
        RunFrame();
    }
    SpawnOrdered("B", -1);
    RunFrames(3);
    EXPECT_THAT(Said(), testing::Each(testing::EndsWith("update")));

    SceneManager::Get().PrepareDraw();
    EXPECT_THAT(Said(), ElementsAre("B prepare", "A prepare"));
    // A later picture prepares both again, not just those that joined since the last one.
    RunFrame();
    SceneManager::Get().PrepareDraw();
    EXPECT_THAT(Said(), ElementsAre("B update", "A update", "B prepare", "A prepare"));
    a->Destroy();
    RunFrame();
    SceneManager::Get().PrepareDraw();
    EXPECT_THAT(Said(), ElementsAre("B update", "B prepare"));
}

}  // namespace
}  // namespace Tandwick
