/*
 * Numbers tracked components by their place among siblings, across several parents, and then
 * numbers a latecomer without disturbing the rest. Each call returns the next free id, which is
 * passed on as the start of the following call.
 */
#include "Game/Scenes/Gameplay/Utils/SiblingNumbering.h"

#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

struct Numbered final : Component {
    // Tracking on creation is what lets the numbering find the component, as the test hands it no
    // list of elements.
    void OnCreate() override { ObjectTracker::Track(*this); }

    // Below zero means not numbered yet; the test's filter relies on it.
    int id = -1;
};

int IdOf(const SceneObject& object) {
    return object.Get<Numbered>()->id;
}

class SiblingNumberingTest : public EngineTest {
protected:
    static SceneObject& Make(std::string name, Ref<SceneObject> parent) {
        SceneObject& object = SceneObject::Create(std::move(name), parent);
        object.Add<Numbered>();
        return object;
    }
};

TEST_F(SiblingNumberingTest, IdsFollowThePlacesAmongSiblingsAndLaterOnesGetTheNextFree) {
    SceneObject& page = SceneObject::Create("Page");
    SceneObject& corner = SceneObject::Create("Corner");
    SceneObject& first = Make("First", page);
    SceneObject& second = Make("Second", page);
    SceneObject& moved = Make("Moved", page);
    SceneObject& alone = Make("Alone", corner);
    // Page now holds Moved, First, Second, although Moved was created last.
    moved.SetAsFirstSibling();

    EXPECT_EQ(NumberInSiblingOrder(&Numbered::id), 4);
    // Moved and Alone share the first place under their parents, and keep the order in which they were tracked.
    EXPECT_EQ(IdOf(moved), 0);
    EXPECT_EQ(IdOf(alone), 1);
    EXPECT_EQ(IdOf(first), 2);
    EXPECT_EQ(IdOf(second), 3);

    SceneObject& late = Make("Late", page);
    late.SetAsFirstSibling();
    const auto unnumbered = [](const Numbered& element) { return element.id < 0; };
    // Late stands first on the page but gets 4, because the filter passes over the four that
    // already have ids.
    EXPECT_EQ(NumberInSiblingOrder(&Numbered::id, 4, unnumbered), 5);
    EXPECT_EQ(IdOf(late), 4);
    EXPECT_EQ(IdOf(moved), 0) << "an element keeps its id";
    // With nobody left to number, the start comes back unchanged.
    EXPECT_EQ(NumberInSiblingOrder(&Numbered::id, 5, unnumbered), 5);
}

}  // namespace
}  // namespace Tandwick
