/*
 * Checks how FindByPath turns a path of object names into a scene object. A path may start at any
 * depth unless a leading slash ties it to a scene root, and active matches go before inactive
 * ones.
 */
#include "Game/Debug/SceneObjectPath.h"

#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using SceneObjectPath::FindByPath;

class SceneObjectPathTest : public EngineTest {
protected:
    SceneObjectPathTest() {
        // Both trees contain A/B, but the nested B is inactive. The tree with the active B is
        // spawned second, so being found first cannot explain why it is chosen.
        Spawn(R"({ "name": "Top", "children": [{ "name": "A", "children": [{ "name": "B", "active": false }] }] })");
        m_rootA = Spawn(R"({ "name": "A", "children": [{ "name": "B" }] })");
    }

    Ref<SceneObject> m_rootA;
};

TEST_F(SceneObjectPathTest, APathMatchesAtAnyDepthAndPrefersActiveObjects) {
    const Ref<SceneObject> found = FindByPath("A/B");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Parent(), m_rootA);

    const Ref<SceneObject> nested = FindByPath("Top/A/B");
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->IsActive());
    EXPECT_FALSE(FindByPath("A/C"));
}

TEST_F(SceneObjectPathTest, ALeadingSlashAsksForASceneRoot) {
    EXPECT_EQ(FindByPath("/A/B")->Parent(), m_rootA);
    EXPECT_TRUE(FindByPath("/Top"));
    EXPECT_FALSE(FindByPath("/B"));

    m_rootA->Destroy();
    RunFrame();
    // With the root A gone, the inactive B below Top is the only match left. It answers for "A/B"
    // but not for "/A/B", as its A has a parent.
    const Ref<SceneObject> nested = FindByPath("A/B");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Parent()->Parent()->Name(), "Top");
    EXPECT_FALSE(FindByPath("/A/B"));
}

/// A remembered object that has been renamed no longer answers for the path.
TEST_F(SceneObjectPathTest, ARenamedObjectIsLookedUpAgain) {
    const Ref<SceneObject> first = FindByPath("A/B");
    first->SetName("Renamed");
    const Ref<SceneObject> second = FindByPath("A/B");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(FindByPath("A/Renamed"), first);
}

}  // namespace
}  // namespace Tandwick
