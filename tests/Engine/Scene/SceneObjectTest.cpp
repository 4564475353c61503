/*
 * Tests scene objects and their components: the order of callbacks, destruction, cloning,
 * templates, faulty data, transforms, scene loading and lookup by type. Most tests spawn a tree
 * from JSON, change it, run frames and compare the result. Witness logs its callbacks, and the
 * fixture collects the log lines so that a test can compare whole sequences. The other component
 * classes differ in base order and size, so that casts and field addresses are tried on different
 * memory layouts. Disabling happens within the call to Destroy, while the destroy callbacks come
 * with the next frame.
 */
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/RectTransform.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its callbacks to the log.
class Witness final : public Component {
public:
    // Also called by name from data, as in "Cell.Add", which is why it stands in the last list of
    // COMPONENT.
    void Add(int amount) { total += amount; }

    Ref<Witness> partner;
    std::vector<Ref<SceneObject>> others;
    BoundEvent<int> onPoke;
    int total = 0;

private:
    void Say(std::string_view what) const { Log::Info("{} {}", Object().Name(), what); }

    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    void OnUpdate() override {
        Say("update");
        // A reference whose target has died is not empty, so it passes this test and the call
        // below throws. Adding 0 leaves the total alone, so the call serves only to follow the
        // reference.
        if (!partner.IsEmpty()) {
            partner->Add(0);
        }
    }

    COMPONENT(Witness, Component, (partner, others, onPoke, total), (Add))
};

REGISTER_COMPONENT(Witness);

/// Destroys another tree as it is disabled.
class Ender final : public Component {
public:
    Ref<SceneObject> next;

private:
    // Starts a second destruction while the first is still disabling its own tree.
    void OnDisable() override {
        if (next) {
            next->Destroy();
        }
    }
};

/// Two interfaces that classes place at different distances from their start.
struct Named {
    virtual ~Named() = default;
    virtual std::string NameOf() const = 0;
};

struct Counted {
    virtual ~Counted() = default;
    virtual int Count() const = 0;
};

class Plain final : public Component, public Named {
public:
    std::string NameOf() const override { return "plain"; }
};

/// With data before its interfaces, so that they lie further in, and in the other order.
class Padded final : public Component, public Counted, public Named {
public:
    std::string NameOf() const override { return "padded"; }
    int Count() const override { return 7; }

private:
    std::array<double, 5> m_padding{};
};

/// A component whose engine object does not lie at its start, with a field in a record of its own.
class Behind final : public Named, public Component {
public:
    std::string NameOf() const override { return label; }

    std::string label;
    Vec2 size{0.0f};
    struct Spring {
        float stiffness = 0.0f;
        Ref<SceneObject> anchor;
        RECORD(Spring, (stiffness, anchor))
    } spring;

    COMPONENT(Behind, Component, (label, size, spring))
};

REGISTER_COMPONENT(Behind);

class SceneObjectTest : public EngineTest {
protected:
    // Hands over the lines since the last call and starts afresh. Tests also call it just to drop
    // the lines from their setup.
    std::vector<std::string> Said() { return std::exchange(m_said, {}); }

private:
    std::vector<std::string> m_said;
    Subscription m_listening =
        Log::OnWrite().Connect([this](LogLevel, std::string_view line) { m_said.emplace_back(line); });
};

TEST_F(SceneObjectTest, ComponentsLiveInADefinedOrder) {
    const Ref<SceneObject> a = Spawn(R"({"name": "A", "Witness": {}, "children": [
        {"name": "B", "Witness": {}}, {"name": "Off", "active": false, "Witness": {}}]})");
    // The whole tree is created before any of it is enabled, parents first. Off sleeps from the
    // start and doesn't even get its create callback.
    EXPECT_THAT(Said(), ElementsAre("A create", "B create", "A enable", "B enable"));
    RunFrame();
    EXPECT_THAT(Said(), ElementsAre("A start", "B start", "A update", "B update"));

    a->Get<Witness>()->SetEnabled(false);
    a->Get<Witness>()->SetEnabled(true);
    RunFrame();
    // A was enabled again after B and so updates behind it. It doesn't start a second time.
    EXPECT_THAT(Said(), ElementsAre("A disable", "A enable", "B update", "A update"));

    a->Destroy();
    EXPECT_FALSE(a);
    // The reference is false from the moment of destruction, but the object can still be read
    // until the next frame clears it away.
    EXPECT_EQ(a->Name(), "A");
    RunFrame();
    EXPECT_THAT(Said(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
    // Takes over the freed slot. The old reference must notice the new tenant and throw rather
    // than give its name.
    SceneObject::Create("Next tenant of the slot");
    EXPECT_THROW(a->Name(), DeadReferenceError);
}

TEST_F(SceneObjectTest, ADestructionThatACallbackStartsEndsWithinTheFirstAndLeavesTheNextWhole) {
    SceneObject& first = Spawn(R"({"name": "A", "children": [{"name": "B", "Witness": {}}]})");
    const Ref<SceneObject> second =
        Spawn(R"({"name": "C", "Witness": {}, "children": [{"name": "D", "Witness": {}}]})");
    // The Ender sits on A, which is disabled before its child B. C's tree is therefore disabled in
    // full between A and B.
    first.Add<Ender>().next = second;
    Said();
    first.Destroy();
    EXPECT_THAT(Said(), ElementsAre("C disable", "D disable", "B disable"));
    RunFrame();
    EXPECT_THAT(Said(), ElementsAre("B destroy", "C destroy", "D destroy"));
    EXPECT_FALSE(second);

    // A destruction on its own afterwards must disable just its own object, with nothing left over
    // from the nested one.
    SceneObject& third = Spawn(R"({"name": "E", "Witness": {}})");
    Said();
    third.Destroy();
    EXPECT_THAT(Said(), ElementsAre("E disable"));
}

TEST_F(SceneObjectTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    SceneObject& a = Spawn(R"({"name": "A", "Witness": {"partner": "B"}, "children": [
        {"name": "B", "Witness": {}}, {"name": "C", "Witness": {}}]})");
    a.Find("B")->Destroy();
    RunFrames(2);
    // A's update meets the dead reference in both frames, yet one report is expected. C, which
    // comes after A, still updates twice.
    EXPECT_THAT(TakeExceptions(), ElementsAre(AllOf(HasSubstr("dead Ref<Witness>"), HasSubstr("Witness on A"))));
    EXPECT_EQ(CountLogged("C update"), 2);
}

TEST_F(SceneObjectTest, TasksEndWithTheirObject) {
    SceneObject& object = Spawn(R"({"Witness": {}})");
    Witness& witness = *object.Get<Witness>();
    // No frame runs in this test, so the 9 seconds can't pass and a task can end only through its
    // object. Run's task ends with deactivation, the other one not before destruction.
    const TaskHandle routine = witness.Run([]() -> Task<> { co_await Seconds(9); });
    const TaskHandle call = witness.RunUntilDestroyed([]() -> Task<> { co_await Seconds(9); });
    object.SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(call.IsRunning());
    object.Destroy();
    EXPECT_FALSE(call.IsRunning());
}

TEST_F(SceneObjectTest, WhatComesUnderASleepingObjectSleepsUntilItWakes) {
    SceneObject& sleeper = Spawn(R"({"name": "Sleeper", "active": false})");
    const Ref<SceneObject> mover = Spawn(R"({"name": "Mover", "Witness": {}})");
    Said();
    mover->SetParent(sleeper);
    sleeper.Add<Witness>();
    EXPECT_THAT(Said(), ElementsAre("Mover disable"));
    EXPECT_FALSE(mover->IsActiveInHierarchy());

    sleeper.SetActive(true);
    // The Witness added during sleep is created only now. Mover had its create callback before it
    // moved, so it is merely enabled.
    EXPECT_THAT(Said(), ElementsAre("Sleeper create", "Sleeper enable", "Mover enable"));
}

TEST_F(SceneObjectTest, ClonesRelinkInsideTheirTreeOnly) {
    // The longer delimiter is needed because "Add(100)" contains a bracket followed by a quote,
    // which would end a plain raw string.
    SceneObject& top = Spawn(R"-({"children": [{"name": "Outside"},
        {"name": "Row", "Witness": {"others": ["Cell", "Outside"], "onPoke": ["Cell.Add", "Add(100)"]},
         "children": [{"name": "Cell", "Witness": {"total": 1}}]}]})-");
    Witness& copy = Instantiate(*top.Find("Row")->Get<Witness>(), top);
    const Ref<SceneObject> cell = copy.Object().Find("Cell");
    // Cell lies inside the cloned tree, so the reference moves to the copy's Cell. Outside lies
    // beyond it and stays shared.
    EXPECT_THAT(copy.others, ElementsAre(cell, top.Find("Outside")));

    copy.onPoke.Emit(5);
    // "Add(100)" brings its own argument and ignores the emitted 5, while "Cell.Add" passes it on:
    // 1 + 5 = 6 in the copy's Cell, with the original's still at 1.
    EXPECT_EQ(copy.total, 100);
    EXPECT_EQ(cell->Get<Witness>()->total, 6);
    EXPECT_EQ(top.Find("Row/Cell")->Get<Witness>()->total, 1);
}

TEST_F(SceneObjectTest, EachComponentsFieldsAreItsOwnAndCloneWhole) {
    SceneObject& top = Spawn(R"({"children": [
        {"name": "First", "Behind": {"label": "one", "size": [1, 2], "spring": {"stiffness": 3, "anchor": "."}}},
        {"name": "Second", "Behind": {"label": "two", "size": [4, 5], "spring": {"stiffness": 6, "anchor": "/"}}}]})");
    for (const char* name : {"First", "Second"}) {
        Behind& behind = *top.Find(name)->Get<Behind>();
        const FieldList fields = behind.Fields();
        // Behind declares three fields, which follow one other entry and so start at index 1. The
        // size is asserted because the lines below index into the list.
        ASSERT_EQ(fields.size(), 4);
        EXPECT_EQ(fields[1].value, &behind.label);
        EXPECT_EQ(fields[2].value, &behind.size);
        EXPECT_EQ(fields[3].value, &behind.spring);
    }

    const Behind& copy = Instantiate(*top.Find("Second")->Get<Behind>(), top);
    EXPECT_EQ(copy.NameOf(), "two");
    EXPECT_EQ(copy.size, Vec2(4, 5));
    EXPECT_EQ(copy.spring.stiffness, 6);
    // "/" named the top, which is outside the cloned Second, so the copy keeps it. "." named First
    // itself, so that copy must point at its own object.
    EXPECT_EQ(copy.spring.anchor, Ref(top));
    const Behind& inner = *Instantiate(*top.Find("First"), top).Get<Behind>();
    EXPECT_EQ(inner.NameOf(), "one");
    EXPECT_EQ(inner.spring.anchor, Ref(inner.Object()));
}

TEST_F(SceneObjectTest, EachCopyOfATemplateIsWholeAndRefersIntoItself) {
    const Template<Witness> row(std::make_shared<ObjectTree>(
        JsonDocument(R"-({"Witness": {"partner": "Cell", "others": ["Cell", "."], "onPoke": ["Cell.Add"]},
            "children": [{"name": "Cell", "Witness": {"total": 1}}, {"name": "Off", "active": false, "Witness": {}}]})-",
                     JsonStyle::Authored, "test")
            .Root(),
        "Row"));
    Witness& first = row.Instantiate();
    EXPECT_THAT(Said(), ElementsAre("Row create", "Cell create", "Row enable", "Cell enable"));
    Witness& second = row.Instantiate();
    EXPECT_THAT(Said(), ElementsAre("Row create", "Cell create", "Row enable", "Cell enable"));
    // Destroyed and cleared by a frame before the third copy, whose objects can then take the
    // slots that were freed.
    first.Object().Destroy();
    RunFrame();
    Witness& third = row.Instantiate();
    for (Witness* copy : {&second, &third}) {
        const Ref<SceneObject> cell = copy->Object().Find("Cell");
        EXPECT_EQ(copy->partner, cell->Get<Witness>());
        EXPECT_THAT(copy->others, ElementsAre(cell, Ref(copy->Object())));
        EXPECT_FALSE(copy->Object().Find("Off")->IsActiveInHierarchy());
        copy->onPoke.Emit(5);
        EXPECT_EQ(cell->Get<Witness>()->total, 6);
    }
    // The copies' pokes raised their own Cells from 1 to 6. The template's Cell must not have
    // changed.
    EXPECT_EQ(row->partner->total, 1);
}

TEST_F(SceneObjectTest, ACopyRelinksWhateverIdItsReferencesHold) {
    // Every object and component of the tree is referred to, so the least and the greatest of their ids are too.
    SceneObject& top = Spawn(R"({"name": "Top", "Witness": {"partner": "A", "others": [".", "A", "B"]},
        "children": [{"name": "A", "Witness": {"partner": "B", "others": []}},
                     {"name": "B", "Witness": {"partner": "/", "others": [null]}}]})");
    SceneObject& copy = Instantiate(top);
    const std::array originals{top.Get<Witness>(), top.Find("A")->Get<Witness>(), top.Find("B")->Get<Witness>()};
    const std::array copies{copy.Get<Witness>(), copy.Find("A")->Get<Witness>(), copy.Find("B")->Get<Witness>()};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // The partners form a ring: Top to A, A to B, B back to Top, with the remainder closing it
        // from index 2 to 0. The originals must keep their own ring.
        EXPECT_EQ(copies[i]->partner, copies[(i + 1) % copies.size()]);
        EXPECT_EQ(originals[i]->partner, originals[(i + 1) % originals.size()]);
    }
    EXPECT_THAT(copies[0]->others, ElementsAre(Ref(copy), copy.Find("A"), copy.Find("B")));
    // A null reference has nothing to relink and stays empty, but keeps its place in the list.
    EXPECT_THAT(copies[2]->others, ElementsAre(Ref<SceneObject>()));
}

TEST_F(SceneObjectTest, ACopyLeavesOutWhatIsDestroyed) {
    SceneObject& top = Spawn(R"({"name": "Top", "Witness": {"others": ["Kept"]}, "Behind": {},
        "children": [{"name": "Gone"}, {"name": "Kept"}]})");
    // No frame runs before the copy, so the destroyed child and component may still be in memory.
    // Kept moves from second child to first in the copy, and the reference to it must still
    // arrive.
    top.Find("Gone")->Destroy();
    top.Get<Behind>()->DestroyComponent();
    SceneObject& copy = Instantiate(top);
    EXPECT_EQ(copy.ChildCount(), 1);
    EXPECT_FALSE(copy.Get<Behind>());
    EXPECT_THAT(copy.Get<Witness>()->others, ElementsAre(copy.Find("Kept")));
}

TEST_F(SceneObjectTest, NestedTemplatesTakeOverrides) {
    SceneObject& card = Spawn(R"({"template": "Tests/Frame", "rect": {"size": [400, 200]},
        "overrides": {"Inner": {"children": [{"name": "Corner", "rect": "top-right", "position": [-5, 0]}]}}})");
    EXPECT_EQ(card.Find("Inner")->FindRect()->Size(), Vec2(360, 140));
    EXPECT_EQ(card.Find("Inner/Corner")->Position(), Vec3(165, 80, 0));
    card.FindRect()->SetWidth(600);
    // Widening the card from 400 to 600 moves its right edge by half of that, 100, and Corner
    // hangs on Inner's right edge: 165 + 100 = 265.
    EXPECT_EQ(card.Find("Inner/Corner")->Position(), Vec3(265, 80, 0));
    // The override added Corner to the card alone. The template's own Inner still has no child.
    EXPECT_EQ(Template<>("Tests/Frame")->Child(0).ChildCount(), 0);
}

TEST_F(SceneObjectTest, FaultyDataIsNamedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "Witness": {"totl": 1}}]})", "/children[A]/Witness/totl: no such field"},
        {R"({"Witness": {"partner": "Nobody"}})", "/Witness/partner: no object is named \"Nobody\""},
        {R"({"Witness": {"others": ["A"]}, "children": [{"name": "A"}, {"name": "A"}]})", "several objects"},
        {R"({"Witness": {"onPoke": "Subtract"}})", "finds no component"},
        {R"-({"Witness": {"onPoke": "Add(much)"}})-", "argument"},
        {R"({"Wetness": {}})", "/Wetness: no such component"},
        {R"({"template": "Tests/Nothing"})", "templates/Tests/Nothing.json is missing"},
        {"{\n\"name\" 1}", "test:2:"},
    };
    // Each text must throw a DataError whose message holds the given part: a path to the fault or,
    // where the JSON itself is malformed, the source's name and line.
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Spawn(json); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(SceneObjectTest, WorldAndLocalSpaceAgree) {
    SceneObject& parent = Spawn(R"({"position": [3, 1, 2], "rotation": [20, 50, 90], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [7, 8], "rotation": 30})");
    child.SetParentKeepingWorld(parent);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(7, 8, 0)), 0, 1e-4);
    // The length must stay 1 as well as the angle 30, so the child's local scale has to make up
    // for the parent's 2.
    EXPECT_NEAR(glm::distance(child.TransformVector({1, 0, 0}), Vec3(Direction(30), 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(ToEuler(parent.Rotation()), Vec3(20, 50, 90)), 0, 1e-3);
    // A scale of zero has no inverse. The result need not mean anything, but it must not be
    // infinite or NaN.
    parent.SetLocalScale(0.0f);
    EXPECT_TRUE(std::isfinite(child.InverseTransformPoint({1, 2, 3}).x));
}

TEST_F(SceneObjectTest, AKeptInverseFollowsEveryMoveAboveIt) {
    SceneObject& top = Spawn(R"({"position": [3, 1, 2], "rotation": 40})");
    SceneObject& middle = Spawn(R"({"position": [-2, 5], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [7, 8], "rotation": 30})");
    middle.SetParent(top);
    child.SetParent(middle);
    const Vec3 local{1, 2, 3};
    // Asking for the inverse here also leaves one to be kept, so each move that follows puts an
    // outdated inverse to the test. Moves come from the grandparent, the parent and the child
    // itself.
    const auto expectRoundTrip = [&] {
        EXPECT_NEAR(glm::distance(child.InverseTransformPoint(child.TransformPoint(local)), local), 0, 1e-4);
    };
    expectRoundTrip();
    top.SetLocalPosition(Vec3(-4, 9, 1));
    expectRoundTrip();
    middle.SetLocalEulerAngles({0, 0, 75});
    expectRoundTrip();
    // Uneven scale above a turned object shears the child's space, which an inverse built from
    // separate position, turn and scale would miss.
    top.SetLocalScale(Vec3(0.5f, 3, 1));
    expectRoundTrip();
    child.SetLocalPosition(Vec3(0, -6, 0));
    expectRoundTrip();
    // Asked first of the middle, then of the child, after a move above both.
    top.SetLocalEulerAngles({0, 0, -15});
    // Brings the middle's inverse up to date first. That must not hide the move from the child,
    // whose own inverse is still old.
    const Vec3 atMiddle = middle.InverseTransformPoint(child.TransformPoint(local));
    EXPECT_NEAR(glm::distance(middle.TransformPoint(atMiddle), child.TransformPoint(local)), 0, 1e-4);
    expectRoundTrip();
}

TEST_F(SceneObjectTest, AHeldLoadLeavesTheOldSceneRunning) {
    const Ref<SceneObject> old = SceneObject::Create("Old");
    const Ref<SceneObject> kept = SceneObject::CreatePersistent("Kept");
    const auto load = SceneManager::Get().LoadAsync("Tests/Blank");
    // Set before any frame runs, so the load can't take effect early. Five frames later the old
    // scene must still stand.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_TRUE(old && !load->isDone);
    load->allowActivation = true;
    RunFrame();
    EXPECT_TRUE(!old && kept && load->isDone);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "Tests/Blank");
}

TEST_F(SceneObjectTest, FindsComponentsByAnyBaseOrInterfaceWhateverItsClass) {
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    Witness& witness = first.Add<Witness>();
    Padded& padded = first.Add<Padded>();
    Plain& plain = second.Add<Plain>();
    // Each class is asked about each type more than once, in turns, so that one class's answer cannot serve another.
    for (int round = 0; round < 2; ++round) {
        // Named follows Counted in Padded but comes straight after Component in Plain, so the
        // interface lies at a different distance in each. The cast has to adjust the pointer by
        // class.
        EXPECT_EQ(first.Get<Named>().Get(), static_cast<Named*>(&padded));
        EXPECT_EQ(first.Get<Named>()->NameOf(), "padded");
        EXPECT_EQ(second.Get<Named>()->NameOf(), "plain");
        EXPECT_EQ(first.Get<Counted>()->Count(), 7);
        EXPECT_FALSE(second.Get<Counted>());
        // Every component matches this type, so the first one added is the answer.
        EXPECT_EQ(first.Get<Component>().Get(), &witness);
        EXPECT_EQ(second.Get<Component>().Get(), &plain);
        EXPECT_FALSE(second.Get<Witness>());
    }
    EXPECT_EQ(SceneObject::Create("Top").GetInChildren<Named>(), Ref<Named>());
    second.SetParent(first);
    // The search takes in the object itself before its children.
    EXPECT_THAT(first.GetAllInChildren<Named>(), ElementsAre(Ref<Named>(padded), Ref<Named>(plain)));

    // Never added to an object, so the cast has to work from the class alone.
    Padded loose;
    EXPECT_EQ(ComponentCast<Counted>(loose)->Count(), 7) << "a component on no object yet";
    EXPECT_FALSE(ComponentCast<Witness>(loose));

    // No frame runs afterwards, so the lookup must skip the component at once and go on to the
    // child's Plain.
    padded.DestroyComponent();
    EXPECT_EQ(first.GetInChildren<Named>()->NameOf(), "plain") << "a destroyed component is passed over";
}

}  // namespace
}  // namespace Tandwick
