/*
 * Changes a copy of the Tests/Pair template, writes it to JSON text and reads that text back into
 * an object tree. The text is searched for what must or must not be written, and the tree read
 * from it shows that the values and references survive the round trip. Tally supplies a number, a
 * reference and a list as fields to compare.
 */
#include "Engine/Scene/ObjectWriter.h"

#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;
using testing::Not;

class Tally final : public Component {
public:
    int count = 0;
    Ref<SceneObject> partner;
    std::vector<int> marks;

    COMPONENT(Tally, Component, (count, partner, marks))
};

REGISTER_COMPONENT(Tally);

class ObjectWriterTest : public EngineTest {
protected:
    /// A copy of Tests/Pair that sleeps, as a tree to be written does.
    SceneObject& SleepingPair() {
        SceneObject& holder = SceneObject::Create("Holder");
        // Put to sleep before the copy is made, so that the copy never becomes active under it.
        holder.SetActive(false);
        return Template<>("Tests/Pair").Instantiate(holder);
    }

    static std::string Write(const SceneObject& top) {
        return WriteObjects(top, [&](const SceneObject& object) {
            // Only the top is given a template's name. Objects below it get none of their own.
            return &object == &top ? std::string("Tests/Pair") : std::string();
        });
    }

    // The caller owns the tree and must keep it for as long as it uses objects from Root().
    static std::unique_ptr<ObjectTree> Read(const std::string& text) {
        const JsonDocument document(text, JsonStyle::Authored, "written");
        return std::make_unique<ObjectTree>(document.Root(), "Pair");
    }
};

TEST_F(ObjectWriterTest, WritesOnlyWhatDiffersFromTheTemplate) {
    SceneObject& pair = SleepingPair();
    EXPECT_EQ(Write(pair), "{\n  \"template\": \"Tests/Pair\"\n}");

    pair.Get<Tally>()->count = 5;
    pair.Find("Right")->SetLocalPosition(Vec2(3, 0));
    pair.Find("Right")->Get<Tally>()->marks = {1, 2};
    const std::string text = Write(pair);
    EXPECT_THAT(text, HasSubstr("\"count\": 5"));
    EXPECT_THAT(text, HasSubstr("\"marks\": [1, 2]"));
    EXPECT_THAT(text, Not(HasSubstr("Left")));
    EXPECT_THAT(text, Not(HasSubstr("partner"))) << "it still points where the template's does";

    const auto written = Read(text);
    EXPECT_EQ(written->Root().Get<Tally>()->count, 5);
    EXPECT_EQ(written->Root().Find("Right")->LocalPosition2D(), Vec2(3, 0));
    // The partner was not in the text, so it comes from the template, yet it must point at the
    // Right of the tree just read.
    EXPECT_EQ(written->Root().Get<Tally>()->partner.Get(), written->Root().Find("Right").Get());
}

TEST_F(ObjectWriterTest, WritesNewObjectsWholeWithTheirReferencesAsNames) {
    SceneObject& pair = SleepingPair();
    SceneObject& extra = SceneObject::Create("Extra", pair);
    extra.SetLocalScale(2);
    Tally& tally = extra.Add<Tally>();
    tally.partner = *pair.Find("Left");
    // The template's partner is Right, which is destroyed next, so the reference is moved first.
    // Pointing at its own object, it is written as ".".
    pair.Get<Tally>()->partner = pair;
    pair.Find("Right")->Destroy();
    const std::string text = Write(pair);
    EXPECT_THAT(text, HasSubstr("\"scale\": 2"));
    EXPECT_THAT(text, HasSubstr("\"partner\": \"Left\""));
    EXPECT_THAT(text, HasSubstr("\"partner\": \".\""));

    const auto written = Read(text);
    const SceneObject& root = written->Root();
    EXPECT_EQ(root.Get<Tally>()->partner.Get(), &root);
    const Ref<SceneObject> copy = const_cast<SceneObject&>(root).Find("Extra");
    ASSERT_TRUE(copy);
    // Left is a sibling of Extra, not a child, so the written name has to be found from outside
    // the object that holds the reference.
    EXPECT_EQ(copy->Get<Tally>()->partner.Get(), const_cast<SceneObject&>(root).Find("Left").Get());
}

}  // namespace
}  // namespace Tandwick
